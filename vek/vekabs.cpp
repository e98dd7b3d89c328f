/*
 * Runs the VEK analysis of absorption data from constant page descriptions and one driver.
 * run_vekabs asks for the printer, collects and edits the run parameters, prints the header,
 * prepares the absorbance data, writes them to a file and hands them to analyse_vek. ANALYSIS goes
 * with them and holds the wording and text positions for both stages. The printer state and the
 * run parameters pass from step to step, so the calls depend on their order.
 */
#include "vek/vekabs.h"

#include "common/xy_file.h"
#include "kelmo/steps/absorption.h"
#include "vek/analysis.h"
#include "vek/introduction.h"

namespace {

// Users know these texts as they stand, odd spelling and spacing included.

constexpr ProgramTitle TITLE{"VEK analysis for pre-processed data from XL-A absorption optics", 7, 42, 560};

const Introduction INTRODUCTION{
    .title = TITLE,
    .program_note = {"The program resolves one species after another: A/VEK1, plotted against",
                     "VEK2/VEK1, meets the Y-axis at the absorbance that the smallest species",
                     "has at the reference radius."},
};

// The answer to VEK_VBAR_QUESTION lands in run.vbar, from which the first stage takes the factor
// of the smallest species. The meniscus is not asked for, since the cursor help in ABSORPTION is
// for marking it.
const std::vector<ParameterQuestion> QUESTIONS = {
    VEK_VBAR_QUESTION,
    VEK_DENSITY_QUESTION,
    SPEED_QUESTION,
    TEMPERATURE_QUESTION,
    {"Please input the run number (optional)", &RunParameters::run_number},
    BASELINE_QUESTION,
    BOTTOM_QUESTION,
    ABSORPTION_COMMENT_QUESTION,
};

const std::vector<EditorItem> EDITOR = standard_items_and({
    {"<6> Your run number (optional) is : ", {"Run number (Optional)", &RunParameters::run_number}},
    BASELINE_ITEM,
    ABSORPTION_BOTTOM_ITEM,
});

// The request text names the limit that READER sets in max_pairs, so a change to 680 has to be
// made in both.
const PathPage PATH_PAGE{
    .title = TITLE,
    .before_request = {"This program can read in Files with up to 680 data pairs",
                       "Please make sure that your comment in the data file contains no commas", "", ""},
    .after_request = {""},
};

// Stands after PATH_PAGE and before ABSORPTION, because objects at namespace scope are initialised
// from top to bottom within a source file, and each of these is built from the one above.
const ReaderForm READER{
    .path_page = PATH_PAGE,
    .base_name_page = {TITLE, "The name of the XL-A data file was ",
                       "Please input path and filename for the VEK data files without extension"},
    .max_pairs = 680,
    .thinning_limits = {340},
};

const AbsorptionForm ABSORPTION{
    .reader = READER,
    .graph_lead_in = {"Do you want a graph of A vs r read in from the original data file"},
    .graph_question = "baseline red; bottom/meniscus yellow (y/n) ",
    .plot_title = " A (Y-axis) versus r (X-Axis) for ",
    .cursor_help = {.purpose = MENISCUS_MARKING_PURPOSE,
                    .key_line = "Move: Cursor and Strg/Cursor  Fix Line: [End]",
                    .closing = {"", "Press any key to proceed/return to the graphics screen"}},
};

// The string views refer to literals, which last as long as the program, so the form can be
// constexpr. In second_radius_start the extra braces are for std::array and the array inside it;
// the cells put passes 1, 2 and 3 on rows 11, 12 and 13, so that each radius has its own line.
constexpr VekForm ANALYSIS{
    .plots = {.symbol = "A",
              .reference_label = " A(rf) = ",
              .joins_curve = true,
              .distributions_heading = "Absorption (Y) vs. r(X) for ",
              .distributions_title = TITLE},
    .first_stage = {.announcement =
                        "On the next screen, the Absorbance/VEK1 will be plotted against VEK2/VEK1",
                    .vbar_question = "Please input the VBAR of the second smallest sedimenting species :",
                    .scatter_title = "A/VEK1 small comp. (Y) versus VEK2/VEK1 (X) for ",
                    .marking_title = "A/VEK1 small comp. (Y) versus VEK2/VEK1 (X) for ",
                    .distribution_title = "A small comp. (Y) vs. R (X) rf =",
                    .choice_title = TITLE},
    .second_stage = {.announcement =
                         "On the next screen, the Absorbance/VEK2 will be plotted against VEK3/VEK2",
                     .vbar_question = "Please input the VBAR of the 3rd smallest sedimenting species :",
                     .scatter_title = "A/VEK2 of 2nd sed. comp. (Y) vs. VEK3/VEK2 (X) for ",
                     .marking_title = "A'/VEK2 2nd sed. comp. (Y) vs. VEK3/VEK2 (X-Axis) for ",
                     .distribution_title = "A 2nd comp. (Y) vs. R (X) rf =",
                     .choice_title = TITLE},
    .second_radius_start = {{{11, 40}, {12, 40}, {13, 40}}},
};

PrinterReportHeader report_header(const RunParameters& run) {
    return {PclPageSetup::short_form,
            "COMBINED KELMO, OMEGA & VEK ANALYSIS FOR XL-A ABSORPTION OPTICS DATA",
            {run.run_comment, date_and_run_line(run), speed_and_temperature_line(run),
             baseline_and_bottom_line(run), smallest_vbar_line(run), density_line(run)}};
}

}  // namespace

void run_vekabs() {
    PrinterState printer = show_introduction(INTRODUCTION);
    const Dialogue dialogue{TITLE, printer, "Marking correct <y/n> "};

    start_page(TITLE);
    RunParameters run = ask_run_parameters(QUESTIONS);
    edit_run_parameters(run, EDITOR, TITLE);
    // Follows the editor, so that the header shows the corrected parameters rather than the first
    // answers.
    print_report_header(printer, report_header(run));

    const AbsorptionData data = prepare_absorption_data(ABSORPTION, run, dialogue);
    const auto& [files, absorbance] = data.absorbance;
    // Written before the analysis, so the absorbance file does not depend on how far the user goes
    // through the stages.
    write_xy_file(files.output_file_name(".A"), absorbance.radius, absorbance.value);
    show_loading_concentration(data, TITLE);

    analyse_vek(ANALYSIS, data.absorbance, run, dialogue);
    // A form feed ends the printed page, so it waits until the analysis has nothing more to add.
    send_final_form_feed(printer);
}
