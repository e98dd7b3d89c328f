#include "common/graph_page.h"

#include "common/hard_copy.h"
#include "platform/printer.h"

namespace {

constexpr std::string_view HARDCOPY_RESOLUTION = "150";

}  // namespace

void print_graph_page(PrinterState& printer) {
    // A copy that breaks off counts all the same; a printer that stays unready fails at the next text.
    int printer_number = 1;
    dump_screen_to_printer(HARDCOPY_RESOLUTION, printer_number, /*shading=*/false);
    if (++printer.graphs_printed % GRAPHS_PER_PAGE == 0) {
        print_graph_page_trailer(printer.result_line);
    }
}

void print_graph_page_trailer(const std::optional<std::string>& result_line) {
    if (result_line) {
        print_line();
        print_line(*result_line);
    }
    send_form_feed();
}

void send_form_feed() {
    print_line("\f");
}
