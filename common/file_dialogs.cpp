/*
 * Asks for the data file and for the base name of the results, redrawing the whole page until the
 * user accepts the name. Both functions read with ask_name and check with confirm_name, and hand
 * back the text just as ask_text gave it.
 */
#include "common/file_dialogs.h"

#include <algorithm>

#include "common/prompts.h"

namespace {

constexpr int BASE_NAME_FIRST_ROW = 5;
constexpr int BASE_NAME_CONFIRMATION_ROW = 15;

std::string ask_name() {
    set_text_color(COLOR_YELLOW);
    std::string name = ask_text("");
    set_text_color(COLOR_WHITE);
    return name;
}

bool confirm_name(const std::string& name, std::optional<int> row) {
    write_line("Your Filename is " + name);
    if (row) {
        // A long name or a refused reply pushes the question down.
        place_cursor(std::max(*row, screen().cursor.row));
    }
    return ask_yes_no("Is that correct ");
}

}  // namespace

std::string ask_data_file_name(const PathPage& page) {
    std::string name;
    do {
        start_page(page.title);
        write_lines(page.before_request);
        write_line("Please type in the whole path with the filename and extension of the datafile");
        write_lines(page.after_request);
        name = ask_name();
        write_line();
    } while (!confirm_name(name, page.confirmation_row));
    return name;
}

std::string ask_output_base_name(const BaseNamePage& page, const std::string& data_file_name) {
    std::string name;
    do {
        draw_title_block(page.title);
        place_cursor(BASE_NAME_FIRST_ROW);
        // The list holds only views, and the joined string is a temporary that lasts until this
        // call ends. Keeping the list in a variable first would leave its first line pointing at
        // freed text.
        write_lines({std::string(page.data_file_text) + data_file_name, "", page.request, "",
                     "Example c:\\test     (Filename only 8 digits)", ""},
                    COLOR_YELLOW);
        name = ask_name();
    } while (!confirm_name(name, BASE_NAME_CONFIRMATION_ROW));
    return name;
}
