/*
 * Shows the opening pages and words one report line. show_introduction ends its first page with
 * the printer choice, holds the answer while show_component_note fills the second page, and hands
 * it back once a key is pressed. Both run functions start with it, since they need the printer
 * state for later steps. smallest_vbar_line stands apart: it formats a run parameter for the
 * report header.
 */
#include "vek/introduction.h"

#include "common/numbers.h"
#include "common/prompts.h"

namespace {

constexpr int PRINTER_PROMPT_ROW = 25;

// "apprpriate" and "CRTL" are how users know this page.
void show_component_note(const ProgramTitle& title) {
    start_page(title);
    write_lines({"This program is designed for a mixture of up to 2 components (A, S)"}, COLOR_YELLOW);
    write_lines({"", "If you have only a 1 component system, please stop the program after the graph",
                 "for the radial concentration of the first component has been displayed",
                 "and you have chosen the most apprpriate reference radius", "",
                 "The file with the concentration gradient of the smallest component has the",
                 "extension .AS1", "", ""});
    write_lines({"Stop the program by pressing STRG + BREAK (CRTL + BREAK) simultaneously"}, COLOR_LIGHT_RED);
    write_lines({"", "", "", "", "", "Press any key to continue"});
    // Holds the page until a key is pressed, because the run functions start a new page next.
    wait_any_key();
}

}  // namespace

PrinterState show_introduction(const Introduction& introduction) {
    start_page(introduction.title);
    write_lines({"This is the VEK analysis based on the VEK-function introduced in:",
                 "the README of this suite. Relative to a reference radius rf, a species of",
                 "molar mass M is distributed as VEK(r) = exp(M K (r^2 - rf^2)).", "", ""});
    write_lines(introduction.program_note);
    write_lines({"", "For the keys, the result files and the formulas, please see the README.", "", ""});
    PrinterState printer = ask_printer_choice({PRINTER_PROMPT_ROW, introduction.beeps});
    show_component_note(introduction.title);
    return printer;
}

std::string smallest_vbar_line(const RunParameters& run) {
    return "VBAR of the smallest sedimenting species = " + number_item(run.vbar) + " ml/g";
}
