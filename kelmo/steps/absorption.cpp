/*
 * Turns an absorbance file into a corrected profile with its meniscus absorbance and loading
 * concentration. The order matters: reading sets the meniscus radius in the run, the baseline
 * check may change the baseline and the cell bottom there, and only then is the baseline
 * subtracted. Interpolation and the meniscus fit work on the corrected profile, and the loading
 * concentration is computed last from the same points. The run is shared by all these steps, so a
 * change the user makes early reaches the later ones.
 */
#include "kelmo/steps/absorption.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "common/xy_file.h"
#include "kelmo/steps/absorbance_plots.h"
#include "kelmo/steps/loading_page.h"
#include "kelmo/steps/physics.h"
#include "kelmo/steps/questions.h"
#include "kelmo/steps/report.h"

namespace {

// A profile of 99 points gets the offer, one of 100 does not.
constexpr std::size_t INTERPOLATION_LIMIT = 100;

bool ask_baseline_graph(const AbsorptionForm& form) {
    return ask_yes_no(form.graph_question, [&] {
        draw_question_rule();
        write_lines({"You have the option to check, if your baseline correction leads to negative",
                     "values. If so, you can correct the baseline", "", ""},
                    COLOR_LIGHT_RED);
        write_lines(form.graph_lead_in);
    });
}

void ask_baseline_and_bottom(RunParameters& run, float last_radius, const ProgramTitle& title) {
    start_page(title);
    // Written straight into the run, so the next plot and the later correction both use the new
    // value.
    run.baseline_absorbance = ask_number(BASELINE_QUESTION.text);
    write_lines({"", "", "Your last XL-A data point is" + number_item(last_radius) + " cm", ""});
    run.cell_bottom = ask_number(BOTTOM_QUESTION.text);
}

// Returns the heading for the plots of the meniscus fit: they have none unless this graph was shown.
std::string check_baseline(const AbsorptionForm& form, const DataSet& data, RunParameters& run,
                           const Dialogue& dialogue) {
    std::string title;
    // The question comes back after each new input, so the user can look at the effect or leave
    // with a no. Each round plots the data as read; nothing is subtracted before the loop has
    // ended.
    while (ask_baseline_graph(form)) {
        title = std::string(form.plot_title) + data.files.data_file_name;
        plot_absorbance_profile({title, data.profile, run}, dialogue);
        if (!ask_yes_no("Do you want to input another baseline absorbance or cell bottom (y/n) ",
                        [] { write_line(); })) {
            break;
        }
        ask_baseline_and_bottom(run, data.profile.radius.back(), dialogue.title);
    }
    return title;
}

Profile correct_baseline(const DataSet& data, float baseline_absorbance) {
    Profile corrected = subtract_baseline(data.profile, baseline_absorbance);
    // Written before interpolation is offered, so the file holds no interpolated points.
    write_xy_file(data.files.output_file_name(".AA"), corrected.radius, corrected.value);
    return corrected;
}

void show_interpolation_progress(std::size_t interpolated_count, const ProgramTitle& title) {
    draw_title_block(title);
    // The dropped last point counts too, so the line stops just short of 100.
    for (std::size_t k = 1; k <= interpolated_count; ++k) {
        place_cursor(PAGE_TEXT_ROW);
        write_line(number_item(percentage(k, interpolated_count + 1)) + "% of interpolation completed");
    }
}

void offer_interpolation(Profile& absorbance, const ProgramTitle& title) {
    if (absorbance.point_count() >= INTERPOLATION_LIMIT) {
        return;
    }
    start_page(title);
    if (ask_yes_no("Do you want to perform a data interpolation to enhance the data set (y/n) ")) {
        // Replaces the caller's profile, so the meniscus fit and the loading concentration use the
        // interpolated points.
        absorbance = interpolate_data(absorbance);
        show_interpolation_progress(absorbance.point_count(), title);
    }
}

float mark_and_fit_meniscus(const AbsorbanceView& view, const CursorHelp& help, const Dialogue& dialogue) {
    // Passed on as a function because the plot must be shown anew for every attempt at marking,
    // and its limits may differ each time.
    const auto show_plot = [&] { return show_marking_instructions(view, help, dialogue); };
    float meniscus_absorbance = 0;
    // The body runs at least once, so the starting 0 is never returned. After several regressions
    // the last one counts.
    do {
        const PolyFit fit = mark_and_fit(view.absorbance.series(), show_plot, dialogue);
        meniscus_absorbance = determine_meniscus_absorbance(view, fit, dialogue);
    } while (ask_another_regression(dialogue.title));
    return meniscus_absorbance;
}

}  // namespace

AbsorptionData prepare_absorption_data(const AbsorptionForm& form, RunParameters& run,
                                       const Dialogue& dialogue) {
    // Gives the printer a result line with Ca = 0 for pages that fill up before the meniscus fit
    // has set the real value.
    dialogue.printer.result_line = ca_result_line(0);
    const DataSet data = read_absorption_file(form.reader, run.meniscus_radius);
    const std::string title = check_baseline(form, data, run, dialogue);
    // Must follow check_baseline, which may have changed the baseline in the run.
    Profile absorbance = correct_baseline(data, run.baseline_absorbance);
    offer_interpolation(absorbance, dialogue.title);
    const float meniscus_absorbance =
        mark_and_fit_meniscus({title, absorbance, run}, form.cursor_help, dialogue);
    const double span = span_from_first_radius(absorbance, run);
    return {{data.files, absorbance}, meniscus_absorbance, compute_loading_concentration(absorbance, span)};
}

void show_loading_concentration(const AbsorptionData& data, const ProgramTitle& title) {
    write_loading_concentration_page("absorbance", data.loading_concentration, title);
    // The page asks for a key but does not wait for it itself.
    wait_any_key();
}
