/*
 * Sets up and runs the analysis for interference data, where the fringes give only differences in
 * concentration and the user supplies the Fm value that completes them. From the fringes read,
 * run_kelmint makes two profiles: one with values above 0, and one with Fm added. The KELMO
 * function takes the first and Fm separately, while the loading concentration and the shared
 * analysis take the second. The constants hold the texts, limits and file extensions for these
 * steps.
 */
#include "kelmo/kelmint.h"

#include <algorithm>

#include "common/numbers.h"
#include "kelmo/analysis.h"
#include "kelmo/questions.h"
#include "kelmo/result_table.h"
#include "kelmo/steps/interference.h"
#include "kelmo/steps/physics.h"
#include "kelmo/steps/report.h"
#include "platform/failure.h"

namespace {

// Users know these texts as they stand, odd spelling and spacing included.

constexpr ProgramTitle TITLE{"KELMO program for interference data taken from the Optima XL-I", 8, 50, 560};
constexpr ProgramTitle EDITOR_TITLE{"KELMO program for pre-processed data from XL-I interference optics", 7,
                                    45, 565};

// With 400 points, the Mz,app strips leave out the first 400 / 5 = 80.
constexpr std::size_t MZ_START_DIVISOR = 5;

const std::vector<ParameterQuestion> QUESTIONS = {
    MENISCUS_QUESTION,
    BOTTOM_QUESTION,
    KELMO_VBAR_QUESTION,
    KELMO_DENSITY_QUESTION,
    SPEED_QUESTION,
    TEMPERATURE_QUESTION,
    {"Please input your run number ", &RunParameters::run_number},
    INTERFERENCE_COMMENT_QUESTION,
};

// The numbers <7> and <8> are part of the texts, so they must be changed by hand if an item is
// added or moved.
const std::vector<EditorItem> EDITOR = standard_items_and({
    RUN_NUMBER_ITEM,
    {"<7> Your Meniscus position is :", EDIT_MENISCUS},
    {"<8> Your cell bottom is :", EDIT_BOTTOM},
});

const PathPage PATH_PAGE{
    .title = TITLE,
    .before_request = {"Please make sure that your comment line in the data file contains no commas",
                       "The program can handle up to 1600 x-y pairs", "", ""},
    .after_request = EXTENDED_FILE_ADVICE,
    .confirmation_row = 18,
};

// The limit of 1600 pairs is also told to the user in PATH_PAGE; the two have to agree.
const ReaderForm READER{
    .path_page = PATH_PAGE,
    .base_name_page = {TITLE, "The name of the XLI-data file was ", KELMO_FILES_REQUEST},
    .max_pairs = 1600,
    .thinning_limits = {800, 400},
};

// Without an entry for m_pred_on_concentration, the analysis neither plots nor writes Mpred for
// fringes.
constexpr KelmoForm ANALYSIS{
    .ln_concentration = {"ln(J)", "Xsi", ".IJ"},
    .kelmo = {"Kelmo * 10^5", "Xsi", ".IM"},
    .kelmo_plots = {.hint =
                        "range of kelmos as explained at the J(a) extrapolation plot for a polynomial fit"},
    .mw_on_xsi = {"Mwapp(r) * 10^5", "Xsi", ".IMW"},
    .mw_on_concentration = {"Mwapp(r) * 10^5", "J", ".IWJ"},
    .mz_start_divisor = MZ_START_DIVISOR,
    .mz_on_xsi = {"Mzapp(r) * 10^5", "Xsi", ".IMZ"},
    .mz_on_concentration = {"Mzapp(r) * 10^5", "J", ".IZJ"},
    .my2_on_radius = {"My2(r) * 10^5", "r", ".MYR"},
    .my2_on_concentration = {"My2(r) * 10^5", "J", ".MYJ"},
};

PrinterReportHeader report_header(const RunParameters& run) {
    return {PclPageSetup::long_form,
            "Combined KELMO & OMEGA analysis for Rayleigh interference data",
            {run.run_comment, date_and_run_line(run), speed_and_temperature_line(run, "RPM", "°C"),
             two_columns("VBAR solute = " + number_item(run.vbar) + " ml/g", radii_line(run)),
             density_line(run, "g/ml")}};
}

// Reading sets negative fringes to 0, and with an Fm of 0 such a point would have no logarithm.
// Here 0 is raised to the smallest value allowed. The profile is taken by value, so the caller's
// data stay as read.
Profile with_positive_fringes(Profile fringe) {
    std::ranges::replace_if(
        fringe.value, [](float value) { return value <= 0; }, MIN_FRINGE_VALUE);
    return fringe;
}

// A negative Fm can undo the step above: with a lowest fringe of 0.3 and an Fm of -0.5 the sum is
// -0.2, and the run ends with a message. Checking here keeps the later logarithms defined. The
// profile must not be empty, as the minimum of no values is undefined.
Profile positive_fringe_total(const Profile& fringe, float fm_value) {
    Profile fringe_total = add_fm_value(fringe, fm_value);
    if (const float lowest = std::ranges::min(fringe_total.value); lowest <= 0) {
        fail("With the Fm value " + message_number(fm_value) + ", J + Fm goes down to " +
             message_number(lowest) + " and has no logarithm");
    }
    return fringe_total;
}

}  // namespace

void run_kelmint() {
    start_page(TITLE);
    PrinterState printer = ask_printer_choice();
    // Gives the result line zeros to begin with, as Fm and the concentrations are not known until
    // the data have been read; the real values replace them below.
    printer.result_line = fringe_result_line(0, 0, 0);
    const Dialogue dialogue{TITLE, printer};

    start_page(TITLE);
    RunParameters run = ask_run_parameters(QUESTIONS);
    edit_run_parameters(run, EDITOR, EDITOR_TITLE);
    print_report_header(printer, report_header(run));

    const DataSet data = read_interference_file(READER, NegativeFringes::set_to_zero);
    // Shows the data as read, before fringes of 0 are raised.
    offer_fringe_plot("Do you want a graph of j vs r (y/n) ", data, dialogue);

    const float fm_value = ask_fm_value(TITLE);
    const Profile fringe = with_positive_fringes(data.profile);
    const Profile fringe_total = positive_fringe_total(fringe, fm_value);
    const float j_initial = compute_loading_concentration(fringe_total, span_from_meniscus(run));
    printer.result_line = fringe_result_line(fm_value, fringe_total.value.back(), j_initial);

    // Takes the fringes without Fm, since the formula uses Fm on its own as the meniscus term;
    // passing the total would count it twice.
    const KelmoFunction kelmo = compute_kelmo_function_of_fringes(fringe, fm_value, run);
    // Joins the file names of the data read to the profile with Fm added, so that the logarithms
    // and strips work on the full concentration.
    const LocalAverages averages = analyse_kelmo(ANALYSIS, {data.files, fringe_total}, kelmo, dialogue);
    offer_result_table({"KELMO, MWAPP, MZAPP and r for" + data.files.data_file_name, fringe.radius,
                        kelmo.kelmo_value, averages.mw_app, averages.mz_app},
                       TITLE);
    send_final_form_feed(printer);
}
