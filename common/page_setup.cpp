#include "common/page_setup.h"

#include <array>
#include <string_view>

#include "platform/printer.h"

namespace {

struct PageCommand {
    std::string_view bytes;
    bool long_form_only = false;
};

// The blanks around some of the numbers are part of what the printer gets.
constexpr std::array<PageCommand, 12> PAGE_COMMANDS = {{
    {"\033*r2Q"},
    {"\033&k1W"},
    {"\033&l26A"},       // A4
    {"\033&l0O"},        // portrait
    {"\033&l 72 P"},     // page length
    {"\033&l0L", true},  // no perforation skip
    {"\033&l 0 E"},      // top margin
    {"\033&l 72 F"},     // text length
    {"\033&a 10 L"},     // left margin
    {"\033&k5W", true},
    {"\033&l 6 D"},  // lines per inch
    {"\033(10U"},    // symbol set PC-8
}};

}  // namespace

void set_up_printer(PclPageSetup form) {
    for (const PageCommand& command : PAGE_COMMANDS) {
        if (form == PclPageSetup::long_form || !command.long_form_only) {
            print_line(command.bytes);
        }
    }
}
