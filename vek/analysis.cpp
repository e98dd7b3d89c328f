/*
 * Splits a total concentration distribution into three components by two stages of the same kind.
 * In each pass of a stage the user gives a reference radius and species, fits the plotted ratios
 * and so gets an intercept, which scales the computed distribution of one species. One pass is
 * then chosen, and its distribution is subtracted from the total before the second stage begins.
 * What remains after both subtractions is the third component. Each stage writes its chosen
 * distribution and the matching ratios to files numbered by the pass.
 */
#include "vek/analysis.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "common/xy_file.h"
#include "kelmo/steps/marking.h"
#include "vek/pass_pages.h"

namespace {

const Lines FIRST_STAGE_CHOICE = {
    "The next screen will show the total concentration distribution and the",
    "concentration distributions of the smallest component due to the selected",
    "reference radii. Please choose, which of the displayed reference radii is",
    "the most appropriate for subtraction from the total distribution",
    "to obtain a revised distribution of the next smallest component",
};

const Lines SECOND_STAGE_CHOICE = {
    "The next screen will show the total concentration distribution and the",
    "concentration distribution of the 2nd smallest component due to the selected",
    "reference radius. Please choose, which of the displayed reference radii",
    "for the second smallest species is the most appropriate for subtraction",
    "from the revised distribution to obtain a revised distribution of the",
    "3rd species",
};

// The form and the text are held by reference and must outlive the stage, while the profile is a
// copy. It is the total in stage 1 and the revised distribution in stage 2.
struct Stage {
    const VekStageForm& form;
    Profile concentration;  // the species is resolved from this
    std::function<PassInput(int number)> ask_pass;
    const Lines& choice_text;
    std::string_view distribution_extension;
    std::string_view ratio_extension;
};

struct StageResult {
    Distribution chosen;
    Species next;  // as last typed
};

std::string numbered_file(const FileNames& files, std::string_view extension, int number) {
    // With the extension .AS and pass 2, an output named out gives out.AS2.
    return files.output_file_name(extension) + std::to_string(number);
}

float fit_intercept(const VekView& view, const std::string& title, const Dialogue& dialogue) {
    const auto show_plot = [&] { return plot_for_marking(xy_plot(title, view.series), dialogue); };
    float intercept = 0;
    do {
        // Each further regression overwrites the intercept, so only the last one counts.
        intercept = plot_vek_intercept(view, title, mark_and_fit(view.series, show_plot, dialogue), dialogue);
    } while (ask_another_regression(dialogue.title));
    return intercept;
}

float offer_other_intercept(float fitted, int number) {
    const auto name_plot = [number] { write_lines({"", "Plot Nr. " + number_item(number)}); };
    return ask_yes_no("Do you want to input another intercept value <Y/N> ", name_plot)
               ? ask_number("Input Intercept ")
               : fitted;
}

Distribution run_pass(const Stage& stage, const PassInput& input, const VekPlotForm& plots,
                      const std::string& data_file_name, const Dialogue& dialogue) {
    const int number = input.reference.number;
    const float reference_radius = input.reference.reference_radius;
    const std::vector<float>& radius = stage.concentration.radius;

    const VekView view{plots, input.reference,
                       compute_vek_series(stage.concentration, input.species, reference_radius)};
    plot_vek_scatter(view, std::string(stage.form.scatter_title) + data_file_name, dialogue);
    const float fitted = fit_intercept(
        view, std::string(stage.form.marking_title) + data_file_name + number_text(number), dialogue);
    const float intercept = offer_other_intercept(fitted, number);

    // Where VEK2/VEK1 is 0 the larger species drop out of the ratio. The intercept is therefore
    // the concentration of the resolved species at the reference radius, and the distribution is
    // scaled to it.
    Distribution distribution{
        number, compute_distribution(radius, input.species.resolved, reference_radius, intercept)};
    plot_xy_with_rescale(std::string(stage.form.distribution_title) + number_text(reference_radius) +
                             " cm for " + data_file_name,
                         {radius, distribution.value}, dialogue);
    return distribution;
}

bool ask_another_pass(const ProgramTitle& title) {
    return ask_yes_no("Do you want to go back to select other reference radii <Y/N> ",
                      [&] { start_page(title); });
}

// Returns the index of a pass that was done.
std::size_t choose_pass(const Stage& stage, std::span<const Distribution> passes, const VekPlotForm& plots,
                        const DataSet& total, PrinterState& printer) {
    start_page(stage.form.choice_title);
    write_lines(stage.choice_text);
    write_lines({"", "", "Press any key to continue"});
    wait_any_key();
    plot_reference_radius_distributions(plots, total, passes, printer);

    std::optional<int> chosen_reference;
    while (!chosen_reference) {
        start_page(stage.form.choice_title);
        const float reply =
            ask_number("Please select, which of the 3 reference radii should be taken (1,2,3): ");
        // Passes are numbered from 1 without gaps, so the last number is also how many were done.
        // After two passes a 3 is refused, as are 0 and 1.5, and the page is shown again.
        chosen_reference = whole_number_in(reply, 1, passes.back().number);
    }
    // The number 1 belongs to index 0.
    return *chosen_reference - 1;
}

StageResult run_stage(const Stage& stage, const VekPlotForm& plots, const DataSet& total,
                      const Dialogue& dialogue) {
    std::vector<PassInput> inputs;
    std::vector<Distribution> passes;
    // The question comes before the limit is tested, so it is also put after the last permitted
    // pass, where a yes ends the loop as well.
    do {
        start_page(dialogue.title);
        // Inputs and passes grow together, so one index fits both lists.
        inputs.push_back(stage.ask_pass(static_cast<int>(passes.size()) + 1));
        passes.push_back(run_pass(stage, inputs.back(), plots, total.files.data_file_name, dialogue));
    } while (ask_another_pass(dialogue.title) && passes.size() < MAX_REFERENCE_RADII);

    const std::size_t index = choose_pass(stage, passes, plots, total, dialogue.printer);
    // This reference stays valid because no pass is added from here on.
    const Distribution& chosen = passes[index];
    write_xy_file(numbered_file(total.files, stage.distribution_extension, chosen.number),
                  total.profile.radius, chosen.value);

    // The ratio file takes the chosen radius but, like the next stage, the species as last typed.
    const SpeciesPair& species = inputs.back().species;
    // If pass 1 is chosen out of two, the radius comes from inputs[0] but the masses from
    // inputs[1]. The series is computed anew because the plotted one may belong to other masses.
    const PlotSeries ratios =
        compute_vek_series(stage.concentration, species, inputs[index].reference.reference_radius);
    write_xy_file(numbered_file(total.files, stage.ratio_extension, chosen.number), ratios.x, ratios.y);
    return {chosen, species.next};
}

}  // namespace

void analyse_vek(const VekForm& form, const DataSet& total, const RunParameters& run,
                 const Dialogue& dialogue) {
    // The lambda refers to local variables and parameters, which is sound because run_stage
    // returns before they go out of scope.
    const auto ask_first = [&](int number) { return ask_first_stage_pass(form, number, total.profile, run); };
    const StageResult first =
        run_stage({form.first_stage, total.profile, ask_first, FIRST_STAGE_CHOICE, ".AS", ".VS"}, form.plots,
                  total, dialogue);

    // Stage 2 resolves what is left after the chosen first component, so the first stage has to be
    // finished here.
    const Profile revised_distribution = subtract_distribution(total.profile, first.chosen.value);
    const auto ask_second = [&](int number) {
        // The second species typed last in stage 1 is handed on to the questions of stage 2.
        return ask_second_stage_pass(form, number, total.profile, run, first.next);
    };
    const StageResult second =
        run_stage({form.second_stage, revised_distribution, ask_second, SECOND_STAGE_CHOICE, ".AA", ".VA"},
                  form.plots, total, dialogue);

    // Both chosen distributions were computed at the radii of the total, so the values match point
    // by point.
    const Profile complex =
        subtract_distribution(subtract_distribution(total.profile, second.chosen.value), first.chosen.value);
    // The remainder bears the pass number chosen in stage 2, since it changes with that choice
    // too.
    write_xy_file(numbered_file(total.files, ".AC", second.chosen.number), complex.radius, complex.value);
    plot_component_distributions(form.plots, total, {first.chosen, second.chosen, complex.value},
                                 dialogue.printer);
}
