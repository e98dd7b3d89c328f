/*
 * Asks whether graphs are to be printed and writes the text parts of the report. The answer
 * travels in a PrinterState, which the header and the final form feed consult before they send
 * anything. The header must come before the graphs, because it resets the printer, sets up the
 * page and leaves the margin and the graph count ready for them. The line functions print nothing
 * themselves: they return strings, which a caller can place in the header's list of lines.
 */
#include "kelmo/steps/report.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "platform/clock.h"
#include "platform/printer.h"

namespace {

constexpr std::string_view PRINTER_RESET = "\033E";
constexpr std::string_view GRAPH_LEFT_MARGIN = "\033&a 30 L";
constexpr std::size_t RULE_LENGTH = 68;
constexpr std::size_t SECOND_COLUMN = 32;

}  // namespace

PrinterState ask_printer_choice(const PrinterChoice& form) {
    write_lines({"You can get printouts of all graphs of the analysis. If you wish that,",
                 "Please press <o> to switch the printer on, or <Enter> to switch it off", "", ""});
    write_lines({"If the printer is switched on and you want to want to print a certain graph,",
                 "press <SPACE> after the graph has been displayed, any other key to proceed"},
                COLOR_YELLOW);
    const bool printer_on = ask_either("Your Choice <o> or <Enter> ", "O", "", at_row(form.prompt_row));
    // The sound tells the two answers apart: one beep follows in either case, and a second when
    // the printer stays off.
    if (form.beeps) {
        beep();
        if (!printer_on) {
            beep();
        }
    }
    return {.printer_on = printer_on};
}

void print_report_header(PrinterState& printer, const PrinterReportHeader& header) {
    // With the printer off, the graph count keeps its old value too.
    if (!printer.printer_on) {
        return;
    }
    // The reset has to come first, since it puts the printer back to its defaults and would undo
    // the page setup that follows.
    print_line(PRINTER_RESET);
    set_up_printer(header.page_setup);
    print_rule();
    print_line(header.heading);
    print_rule();
    for (const std::string& line : header.lines) {
        print_line();
        print_line(line);
    }
    print_rule();
    print_line();
    printer.graphs_printed = 1;
    // Sent after the header text, so that the text above is printed with the margin of the page
    // setup.
    print_line(GRAPH_LEFT_MARGIN);
}

void send_final_form_feed(const PrinterState& printer) {
    if (printer.printer_on) {
        send_form_feed();
    }
}

void print_rule() {
    print_line(std::string(RULE_LENGTH, '-'));
}

std::string tab_to(const std::string& line, std::size_t column) {
    // A column of 32 leaves 31 places before it. Columns count from 1, as 0 would wrap round here.
    const std::size_t width = column - 1;
    // Counts what follows the last line break. Without a break, rfind returns npos, and npos + 1
    // is 0, so the whole text counts.
    const std::size_t used = line.size() - (line.rfind('\n') + 1);
    // For column 32, a text of 20 characters gets 11 blanks and one of 31 gets none. One of 32
    // starts a new line with 31 blanks, so the right-hand text begins in the same column either
    // way.
    return used > width ? line + "\r\n" + std::string(width, ' ') : line + std::string(width - used, ' ');
}

std::string two_columns(const std::string& left, const std::string& right) {
    return tab_to(left, SECOND_COLUMN) + right;
}

std::string date_and_run_line(const RunParameters& run) {
    return two_columns("Evaluated at " + current_date(), "Run number: " + run.run_number);
}

std::string speed_and_temperature_line(const RunParameters& run, std::string_view speed_unit,
                                       std::string_view temperature_unit) {
    // The units are added with append because a std::string and a std::string_view have no +
    // before C++26.
    return two_columns("Speed = " + number_item(run.rotor_speed).append(speed_unit),
                       "Temperature = " + number_item(run.temperature_celsius()).append(temperature_unit));
}

std::string baseline_and_bottom_line(const RunParameters& run) {
    return two_columns("Baseline absorbance = " + number_item(run.baseline_absorbance),
                       "Cell bottom = " + number_item(run.cell_bottom) + "cm");
}

std::string radii_line(const RunParameters& run) {
    return "ra = " + number_item(run.meniscus_radius) + "cm, rb = " + number_item(run.cell_bottom) + "cm";
}

std::string density_line(const RunParameters& run, std::string_view unit) {
    return "Density of the solvent = " + number_item(run.solvent_density).append(unit);
}

std::string ca_result_line(float meniscus_absorbance) {
    return "The Ca for this evaluation is " + number_item(meniscus_absorbance);
}

std::string fringe_result_line(float fm_value, float j_bottom, float j_initial) {
    return "Fm = " + number_item(fm_value) + ", Jb = " + number_item(j_bottom) +
           ", J0 = " + number_item(j_initial);
}
