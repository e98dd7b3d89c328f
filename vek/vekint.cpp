/*
 * Runs the VEK analysis of interference data, with constant page descriptions feeding one driver.
 * run_vekint asks for the printer and the run parameters, reads the fringe data, offers a plot of
 * them, and then asks for the Fm value that form_fringe_total adds before analyse_vek starts. The
 * offered plot therefore gets the fringes without Fm, while the analysis works on the sum. The
 * printer state's result line keeps to the same order and stands at 0 until the value is known.
 */
#include "vek/vekint.h"

#include <algorithm>

#include "common/numbers.h"
#include "kelmo/steps/interference.h"
#include "vek/analysis.h"
#include "vek/introduction.h"

namespace {

// Users know these texts as they stand, odd spelling and spacing included. So it is with the title, which
// shifts from page to page and on two of them names the KELMO program.

constexpr std::string_view TITLE_TEXT = "VEK analysis for Rayleigh interference data from Optima XL-I";
// Has to be constexpr rather than const, as does WIDE_TITLE, because the constant expression
// ANALYSIS takes both into its own value.
constexpr ProgramTitle TITLE{TITLE_TEXT, 8, 50, 550};
constexpr ProgramTitle WIDE_TITLE{TITLE_TEXT, 7, 42, 560};
constexpr ProgramTitle PATH_TITLE{TITLE_TEXT, 8, 50, 560};
constexpr ProgramTitle READER_TITLE{"KELMO program for interference data taken from Optima XL-I", 8, 50, 560};

const Introduction INTRODUCTION{
    .title = WIDE_TITLE,
    .program_note = {"A paper about this particular program is published in ",
                     "the file docs/vek.md of this suite. It explains the method and leads you",
                     "through an evaluation step by step."},
    .beeps = true,
};

// Meniscus and bottom are both typed in here, and EDITOR offers them again for correction as its
// items 7 and 8.
const std::vector<ParameterQuestion> QUESTIONS = {
    MENISCUS_QUESTION,
    BOTTOM_QUESTION,
    VEK_VBAR_QUESTION,
    VEK_DENSITY_QUESTION,
    SPEED_QUESTION,
    TEMPERATURE_QUESTION,
    {"Please input your run number (Optional)", &RunParameters::run_number},
    INTERFERENCE_COMMENT_QUESTION,
};

const std::vector<EditorItem> EDITOR = standard_items_and({
    RUN_NUMBER_ITEM,
    {"<7> Your meniscus (cm) is : ", EDIT_MENISCUS},
    {"<8> Your cell bottom (cm) is: ", EDIT_BOTTOM},
});

const PathPage PATH_PAGE{
    .title = PATH_TITLE,
    .before_request = {"This program can read in Files with up to 960 data pairs",
                       "Please make sure that your comment in the data file contains no commas", "", ""},
    .after_request = EXTENDED_FILE_ADVICE,
};

// Each limit is half the one before: 960, 480, 240. PATH_PAGE states the 960 in its text, so the
// two have to change together.
const ReaderForm READER{
    .path_page = PATH_PAGE,
    .base_name_page = {READER_TITLE, "The name of the XL-I-data file was ", KELMO_FILES_REQUEST},
    .max_pairs = 960,
    .thinning_limits = {480, 240},
};

// joins_curve is left at its default of false, so the fitted curve is drawn without joining its
// points, unlike in the absorption form. The three cells of second_radius_start are the same, so
// the radius of each pass is written at row 11, column 35.
constexpr VekForm ANALYSIS{
    .plots = {.symbol = "J",
              .reference_label = " Jf = ",
              .distributions_heading = "J (Y) vs. r(X) for ",
              .distributions_title = WIDE_TITLE},
    .first_stage = {.announcement = "On the next screen, the J/VEK1 will be plotted against VEK2/VEK1",
                    .vbar_question = "Please input the VBAR of the second smallest sedimenting species :",
                    .scatter_title = "J/VEK1 small comp. (Y) versus VEK2/VEK1 (X) for ",
                    .marking_title = "J/VEK1 small comp. (Y) versus VEK2/VEK1 (X) for ",
                    .distribution_title = "J small comp. (Y) vs. R (X) rf =",
                    .choice_title = TITLE},
    .second_stage = {.announcement = "On the next screen, the J/VEK2 will be plotted against VEK3/VEK2",
                     .vbar_question = "Please input the VBAR of 3rd smallest sedimenting species :",
                     .scatter_title = "J/VEK2 of 2nd sedimenting comp. (Y) versus VEK3/VEK2 (X) for ",
                     .marking_title = "J'/VEK2 small comp. (Y) vs. VEK3/VEK2 (X) for ",
                     .distribution_title = "J 2nd comp. (Y) vs. R (X) rf =",
                     .choice_title = WIDE_TITLE},
    .second_radius_start = {{{11, 35}, {11, 35}, {11, 35}}},
};

// There is no baseline line, in keeping with QUESTIONS, which does not ask for a baseline.
PrinterReportHeader report_header(const RunParameters& run) {
    return {PclPageSetup::long_form,
            "Combined KELMO, VEK & OMEGA analysis for Rayleigh interference data",
            {run.run_comment, date_and_run_line(run), speed_and_temperature_line(run),
             smallest_vbar_line(run), density_line(run)}};
}

std::string fm_result_line(float fm_value) {
    return "The Fm for this evaluation is " + number_item(fm_value);
}

// J + Fm, and Fm itself where that sum is not positive.
Profile form_fringe_total(const Profile& fringe, float fm_value) {
    // With an Fm of 0.5, a fringe of 0.3 becomes 0.8, while one of -0.7 would give -0.2 and so
    // becomes 0.5. With an Fm of 0, a fringe of 0 stays at 0, so only a positive Fm assures a
    // positive total.
    Profile fringe_total = add_fm_value(fringe, fm_value);
    std::ranges::replace_if(
        fringe_total.value, [](float value) { return value <= 0; }, fm_value);
    return fringe_total;
}

}  // namespace

void run_vekint() {
    PrinterState printer = show_introduction(INTRODUCTION);
    printer.result_line = fm_result_line(0);
    const Dialogue dialogue{TITLE, printer};

    start_page(TITLE);
    RunParameters run = ask_run_parameters(QUESTIONS);
    edit_run_parameters(run, EDITOR, TITLE);
    print_report_header(printer, report_header(run));

    const DataSet data = read_interference_file(READER, NegativeFringes::set_to_zero);
    offer_fringe_plot("Do you want a graph of delta J on r (y/n) ", data, dialogue);

    const float fm_value = ask_fm_value(TITLE);
    printer.result_line = fm_result_line(fm_value);

    // The sum goes in as a new DataSet under the same file names, and data itself keeps the
    // fringes as they were read.
    analyse_vek(ANALYSIS, {data.files, form_fringe_total(data.profile, fm_value)}, run, dialogue);
    send_final_form_feed(printer);
}
