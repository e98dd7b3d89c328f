/*
 * Asks whether the user wants the results on paper and, on a yes, prints them as one row per
 * radius. The printer setup goes out first, then the heading, the rows and some empty lines.
 */
#include "kelmo/result_table.h"

#include <array>

#include "common/numbers.h"
#include "common/prompts.h"
#include "kelmo/steps/report.h"
#include "platform/printer.h"

namespace {

// A4 portrait at 8 lines per inch, in a 10-point face.
constexpr std::array<std::string_view, 13> TABLE_SETUP = {
    "\033*r2Q",    "\033&k1W",    "\033&l26A", "\033&l0O",   "\033&l 90 P", "\033&l0L",   "\033&l 2 E",
    "\033&l 72 F", "\033&a 15 L", "\033&k5W",  "\033&l 8 D", "\033(s 10 V", "\033(s4101T"};

constexpr int SETUP_REPEATS = 2;
constexpr int CLOSING_EMPTY_LINES = 5;

void print_result_table(const ResultTablePrintout& table) {
    for (int repeat = 0; repeat < SETUP_REPEATS; ++repeat) {
        for (const std::string_view command : TABLE_SETUP) {
            print_line(command);
        }
    }
    print_line(table.heading);
    print_rule();
    print_line();
    print_line("Point   r          KELMO (g/mol)   Mwapp (g/mol)   Mzapp (g/mol");  // ends so, unclosed
    print_line();
    // The radius sets the number of rows, so the other three spans must be at least as long.
    // Points are numbered from 1.
    for (std::size_t i = 0; i < table.radius.size(); ++i) {
        // The tab positions 8, 19, 35 and 51 are the offsets at which the column names start in
        // the heading line above; change both together.
        std::string row = tab_to(number_item(i + 1), 8) + number_item(table.radius[i]);
        row = tab_to(row, 19) + number_item(table.kelmo_value[i]);
        row = tab_to(row, 35) + number_item(table.mw_app[i]);
        print_line(tab_to(row, 51) + number_item(table.mz_app[i]));
    }
    for (int line = 0; line < CLOSING_EMPTY_LINES; ++line) {
        print_line();
    }
}

}  // namespace

void offer_result_table(const ResultTablePrintout& table, const ProgramTitle& title) {
    draw_title_block(title);
    if (ask_yes_no("Do you want a data printout of KELMO,Mwapp and Mzapp on r (y/n) ", draw_question_rule)) {
        print_result_table(table);
    }
}
