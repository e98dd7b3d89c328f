/*
 * Shows a menu of five analysis programs, reads a number, runs the program it selects and asks
 * whether to go round again. run_start drives the loop: show_menu draws a new page, ask_choice
 * insists on a number in range, and that number picks the entry of MENU. The position in the table
 * links what the user types to what runs, so its order has to agree with the numbers in the lines.
 */
#include "start/start.h"

#include <array>

#include "common/numbers.h"
#include "common/pages.h"
#include "common/prompts.h"
#include "platform/program.h"

namespace {

constexpr ProgramTitle TITLE{"Combined KELMO & VEK analysis for absorption & interference data", 6, 33, 560};
constexpr std::string_view PROGRAM_DIRECTORY = "c:\\kelmo\\";
constexpr int CHOICE_ROW = 25;

struct MenuEntry {
    std::string_view line;
    std::string_view file_name;
};

// Users know the lines as they stand, "aquisition" and "980" (for 960) included.
constexpr int MENU_SIZE = 5;
constexpr std::array<MenuEntry, MENU_SIZE> MENU = {{
    {"<1> KELMO analysis for XL-A/I absorption data (old data aquisition software)", "KELMABS.exe"},
    {"<2> VEK analysis for XL-A/I absorption data (old data aquisition software)", "VEKABS.exe"},
    {"<3> KELMO analysis for XL-I interference data (up to 1600 data points)", "KELMINT.exe"},
    {"<4> VEK analysis for XL-I interference data (up to 980 data points)", "VEKINT.exe"},
    {"<5> Fm determination for XL-I data", "FM.exe"},
}};

void show_menu() {
    const std::string dashes(74, '-');
    start_page(TITLE);
    write_lines({"Please choose which application you want:", "", "", dashes});
    for (const MenuEntry& entry : MENU) {
        write_lines({entry.line, ""}, COLOR_YELLOW);
    }
    write_line(dashes);
}

float ask_choice() {
    set_text_color(COLOR_LIGHT_GREEN);
    for (;;) {
        place_cursor(CHOICE_ROW);
        // Wipes the prompt and a refused reply before asking again: the prompt takes 12 of the 44
        // columns, which leaves 32 for the reply.
        write_text(std::string(44, ' '));
        place_cursor(CHOICE_ROW);
        const float choice = ask_number("Your choice ");
        // Tests the range alone, so 2.5 gets through; run_start launches nothing when
        // whole_number_in yields no number.
        if (choice >= 1 && choice <= MENU_SIZE) {
            set_text_color(COLOR_WHITE);
            return choice;
        }
        beep();
    }
}

}  // namespace

void run_start() {
    do {
        show_menu();
        if (const std::optional<int> choice = whole_number_in(ask_choice(), 1, MENU_SIZE)) {
            run_command(LaunchCommand(PROGRAM_DIRECTORY).append(MENU[*choice - 1].file_name));
        }
    } while (ask_yes_no("Do you want to make another evaluation  (y/n) ", [] { start_page(TITLE); }));
}
