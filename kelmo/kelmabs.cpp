/*
 * Sets up and runs the analysis for absorption data. The constants hold the questions, page texts,
 * labels and file extensions; run_kelmabs passes them to the shared steps in a fixed order.
 * Parameters are asked for, edited and printed, then the absorbance data are prepared, the KELMO
 * function is computed from them, and the shared analysis yields the averages for the final table.
 */
#include "kelmo/kelmabs.h"

#include "common/numbers.h"
#include "kelmo/analysis.h"
#include "kelmo/questions.h"
#include "kelmo/result_table.h"
#include "kelmo/steps/absorption.h"
#include "kelmo/steps/report.h"

namespace {

// Users know these texts as they stand, odd spelling and spacing included.

constexpr ProgramTitle TITLE{"KELMO program for pre-processed data from XL-A absorption optics", 7, 45, 565};

// Each question is tied to the member of RunParameters that its reply fills, so a new parameter
// needs an entry here and, to be correctable, one in EDITOR.
const std::vector<ParameterQuestion> QUESTIONS = {
    KELMO_VBAR_QUESTION,
    KELMO_DENSITY_QUESTION,
    SPEED_QUESTION,
    TEMPERATURE_QUESTION,
    {"Please input the run number", &RunParameters::run_number},
    BASELINE_QUESTION,
    BOTTOM_QUESTION,
    ABSORPTION_COMMENT_QUESTION,
};

const std::vector<EditorItem> EDITOR =
    standard_items_and({RUN_NUMBER_ITEM, BASELINE_ITEM, ABSORPTION_BOTTOM_ITEM});

const PathPage PATH_PAGE{
    .title = TITLE,
    .after_request = {""},
    .confirmation_row = 12,
};

const ReaderForm READER{
    .path_page = PATH_PAGE,
    .base_name_page = {TITLE, "The name of the XL-A data file was ", KELMO_FILES_REQUEST},
    .max_pairs = 500,
};

const AbsorptionForm ABSORPTION{
    .reader = READER,
    .graph_question = "Do you want a graph of A vs r; baseline red; bottom/meniscus yellow (y/n) ",
    .plot_title = "Plot of A (Y-axis) versus r (X-Axis) for ",
    .cursor_help = {.purpose = MENISCUS_MARKING_PURPOSE},
};

// Sets no mz_start_divisor, so the Mz,app strips start from the first possible centre. It does
// name m_pred_on_concentration, which makes the analysis plot Mpred and write it as ".MPR".
// Designated initialisers must keep the order in which KelmoForm declares its members.
constexpr KelmoForm ANALYSIS{
    .ln_concentration = {"ln(A)", "Xsi", ".A"},
    .kelmo = {"Kelmo * 10^5", "Xsi", ".AM"},
    .kelmo_plots = {.hint =
                        "range of kelmos as explained at the C(a) extrapolation plot for a polynomial fit",
                    .fit_labels = ROUNDED_LABELS,
                    .joins_curve = true},
    .mw_on_xsi = {"Mwapp(r) * 10^5", "Xsi", ".AMW"},
    .mw_on_concentration = {"Mwapp(r) * 10^5", "A", ".AWJ"},
    .mz_on_xsi = {"Mzapp(r) * 10^5", "Xsi", ".AMZ"},
    .mz_on_concentration = {"Mzapp(r) * 10^5", "A", ".AZJ"},
    .my2_on_radius = {"My2(r) * 10^5", "r", ".MYR"},
    .my2_on_concentration = {"My2(r) * 10^5", "A(r)", ".MYA"},
    .m_pred_on_concentration = ResultForm{"Mpred(r) * 10^5", "A(r)", ".MPR"},
};

PrinterReportHeader report_header(const RunParameters& run) {
    return {PclPageSetup::short_form,
            "COMBINED KELMO & OMEGA ANALYSIS FOR XL-A ABSORPTION OPTICS DATA",
            {run.run_comment, date_and_run_line(run), speed_and_temperature_line(run),
             baseline_and_bottom_line(run),
             "VBAR of the solute/smallest sedimenting species = " + number_item(run.vbar) + " ml/g",
             density_line(run)}};
}

}  // namespace

void run_kelmabs() {
    start_page(TITLE);
    PrinterState printer = ask_printer_choice();
    const Dialogue dialogue{TITLE, printer};

    start_page(TITLE);
    RunParameters run = ask_run_parameters(QUESTIONS);
    edit_run_parameters(run, EDITOR, TITLE);
    // Printed after the editing, so that the header shows the corrected parameters.
    print_report_header(printer, report_header(run));

    // Has to precede the KELMO function, which needs the absorbance at the meniscus as well as the
    // profile from this result.
    const AbsorptionData data = prepare_absorption_data(ABSORPTION, run, dialogue);
    show_loading_concentration(data, TITLE);

    const auto& [files, absorbance] = data.absorbance;
    const KelmoFunction kelmo =
        compute_kelmo_function_of_absorbance(absorbance, data.meniscus_absorbance, run);
    const LocalAverages averages = analyse_kelmo(ANALYSIS, data.absorbance, kelmo, dialogue);
    // The columns are matched by index: radius, KELMO value and both averages have one entry for
    // each point. Averages that the user skipped appear as 0.
    offer_result_table({"KELMO, MWAPP, MZAPP and r for " + files.data_file_name, absorbance.radius,
                        kelmo.kelmo_value, averages.mw_app, averages.mz_app},
                       TITLE);
    send_final_form_feed(printer);
}
