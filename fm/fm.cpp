/*
 * Runs the program from the first page to the last: printer choice, run parameters, data file,
 * extension to the meniscus, Fm, output file and report. The extended set is the centre of it, as
 * the Fm plots, the .EXT file and the loading concentration are all derived from it. Fm is added
 * to the values only for the report, on a separate profile, so the saved file holds the extended
 * values without it. The constants at the top supply the texts and questions for the shared page
 * functions.
 */
#include "fm/fm.h"

#include "common/plot.h"
#include "fm/extended_file.h"
#include "fm/extrapolation.h"
#include "fm/fm_steps.h"
#include "kelmo/steps/loading_page.h"
#include "kelmo/steps/physics.h"
#include "kelmo/steps/questions.h"
#include "kelmo/steps/report.h"

namespace {

constexpr ProgramTitle TITLE{"Extrapolation for interference data taken from the Optima XL-I", 8, 50, 560};

// The extension named here must agree with the one run_fm gives to output_file_name.
const Lines INTRODUCTION = {
    "This program allows an extrapolation of an XL-I dataset to",
    "the position of the meniscus. The extrapolated datapoints",
    "will be added to the original dataset and the file saved",
    "with the extension .EXT. This file contains r & J-values",
    "",
    "",
};

const std::vector<ParameterQuestion> QUESTIONS = {
    MENISCUS_QUESTION,
    BOTTOM_QUESTION,
    {"Please input your run number (optional)", &RunParameters::run_number},
};

// These items replace the standard ones rather than follow them, so the labels count from <1>.
// Their order must match the numbers, as the editor picks by position.
const std::vector<EditorItem> EDITOR = {
    {"<1> Your Meniscus position is :", EDIT_MENISCUS},
    {"<2> Your cell bottom is :", EDIT_BOTTOM},
    {"<3> Your Run number is :", {"Your run number ", &RunParameters::run_number}},
};

// The 2000 in the text repeats MAX_PAIRS and must change with it.
const PathPage PATH_PAGE{
    .title = TITLE,
    .before_request = {"Please make sure that your comment line in the data file contains no commas",
                       "The program can handle up to 2000 x-y pairs", "", ""},
    .after_request = {""},
    .confirmation_row = 16,
};

const ReaderForm READER{
    .path_page = PATH_PAGE,
    .base_name_page = {TITLE, "The name of the XL-I data file was ",
                       "Please input path and filename for the data file without extension"},
    .max_pairs = MAX_PAIRS,
    .thinning_limits = {1240, 620},
};

PrinterReportHeader report_header(const RunParameters& run) {
    return {PclPageSetup::long_form,
            "Fm extraction for XL-I interference data",
            {date_and_run_line(run), radii_line(run)}};
}

// Expects the extended profile and adds Fm to it first, so both the value at the bottom and the
// loading concentration are totals.
void report_results(const Profile& fringe, float fm_value, const RunParameters& run, PrinterState& printer) {
    const Profile fringe_total = add_fm_value(fringe, fm_value);
    const float j_bottom = fringe_total.value.back();
    const float j_initial = compute_loading_concentration(fringe_total, span_from_meniscus(run));
    const std::string result_line = fringe_result_line(fm_value, j_bottom, j_initial);
    // The line is kept in the printer state only if the three values are positive; otherwise the
    // state stays as it was. The trailer below gets the line in either case.
    if (fm_value > 0 && j_bottom > 0 && j_initial > 0) {
        printer.result_line = result_line;
    }

    write_loading_concentration_page("fringe", j_initial, TITLE);
    wait_plot_key(printer);
    // Depends on the printer being in use, not on SPACE having been pressed.
    if (printer.printer_on) {
        print_graph_page_trailer(result_line);
    }
}

}  // namespace

void run_fm() {
    start_page(TITLE);
    PrinterState printer = ask_printer_choice();
    // The dialogue refers to this printer state instead of copying it, so the plot steps and the
    // report share one state, and it must outlive the dialogue.
    const Dialogue dialogue{TITLE, printer};

    start_page(TITLE);
    write_lines(INTRODUCTION);
    RunParameters run = ask_run_parameters(QUESTIONS);
    edit_run_parameters(run, EDITOR, TITLE);
    // Printed after the editor has closed, so the header carries the corrected values.
    print_report_header(printer, report_header(run));

    // Negative fringes stay in the data here; extend_to_meniscus deals with them by lifting the
    // whole set.
    const DataSet data = read_interference_file(READER, NegativeFringes::keep);
    // The extended set keeps the file names of the data it came from.
    const DataSet extended{data.files, extrapolate_to_meniscus(data, run, dialogue)};
    const float fm_value = determine_fm_value(extended, dialogue);
    write_extended_file(data.files.output_file_name(".EXT"), extended.profile.series());
    report_results(extended.profile, fm_value, run, printer);
}
