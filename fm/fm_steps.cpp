/*
 * Leads the user through two evaluations of a fringe profile. The first fits a polynomial to
 * marked points, uses it to carry the profile on to the meniscus, and returns the longer profile.
 * The second transforms a profile, fits straight lines to it and returns an Fm value. In both,
 * fitting repeats until the user is content, and the last fit is the one that counts. Nothing is
 * kept here between calls: profiles, fits and values travel as arguments and results.
 */
#include "fm/fm_steps.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "fm/extended_file.h"
#include "fm/fm_plots.h"
#include "kelmo/steps/marking.h"

namespace {

// Either answer goes on.
void ask_whether_ready() {
    ask_yes_no("Are you ready for the extrapolation <y/n> ", [] {
        draw_question_rule();
        write_lines({"You have to perform an extrapolation of your dataset ",
                     "to the meniscus for a correct Fm extrapolation", "", ""},
                    COLOR_LIGHT_RED);
    });
}

// Marking and plotting work on different copies. The moved end points serve the plots alone; the
// fit gets fringe.series() with the measured radii, since a moved radius paired with an unmoved
// value would bend the polynomial. The profile needs at least one point, because the ends are
// overwritten without a check.
PolyFit fit_towards_meniscus(const std::string& title, const Profile& fringe, const std::vector<float>& grid,
                             const RunParameters& run, const Dialogue& dialogue) {
    // The end points are shown moved out, so that the plots reach the meniscus and the cell bottom.
    PlotSeries from_meniscus = fringe.series();
    from_meniscus.x.front() = run.meniscus_radius;
    PlotSeries whole_cell = from_meniscus;
    whole_cell.x.back() = run.cell_bottom;

    const auto show_plot = [&] { return plot_for_marking(fm_xy_plot(title, whole_cell), dialogue); };
    PolyFit fit;
    // Each round replaces the fit of the round before, so a user who asks for another regression
    // cannot return to an earlier one.
    do {
        fit = mark_and_fit(fringe.series(), show_plot, dialogue);
        plot_polynomial_extrapolation(title, from_meniscus, fitted_curve(fit, grid), dialogue);
    } while (ask_another_regression(dialogue.title));
    return fit;
}

// An empty result stands for two cases: no polynomial could be fitted at all, or the line yields
// no Fm. Either way the user reads the message and the caller has the points marked again.
std::optional<PolyFit> fit_sloping_line(const FitPoints& points, const ProgramTitle& title) {
    std::optional<PolyFit> line = fit_polynomial(points.x, points.y, 1);
    if (line && fm_of_line(*line)) {
        return line;
    }
    start_page(title);
    write_lines({"The marked points are too few for a sloping line. Press any key to mark again"},
                COLOR_LIGHT_RED);
    return std::nullopt;
}

float extrapolate_fm_value(const PlotSeries& points, const FileNames& files, const Dialogue& dialogue) {
    const std::string title = "Plot of j/(r^2 - a^2) (Y) vs. I/(r^2 - a^2) (X) for " + files.data_file_name;
    show_cursor_help({.purpose = "the range(s) of the data you want to use for the linear regression"},
                     dialogue.title);
    // Written once, before any fit, so the file holds the transformed points and does not depend
    // on which line the user keeps.
    write_extended_file(files.output_file_name(".IFM"), points);

    const auto show_plot = [&] { return plot_for_marking(fm_xy_plot(title, points), dialogue); };
    const auto fit_step = [&](const FitPoints& marked) { return fit_sloping_line(marked, dialogue.title); };
    float fm_value = 0;
    do {
        // The inner call must deliver a line before the plot can show it and work out its Fm.
        fm_value = plot_fm_extrapolation(title, points,
                                         mark_until_fitted(points, show_plot, fit_step, dialogue), dialogue);
    } while (ask_yes_no("Do you want to perform another J(a) extrapolation (y/n) ", at_row(PAGE_TEXT_ROW)));
    return fm_value;
}

std::vector<FmStrip> fit_fm_strips(const PlotSeries& points, const ProgramTitle& title) {
    std::vector<FmStrip> strips;
    for (const std::size_t divisor : FM_STRIP_DIVISORS) {
        draw_title_block(title);
        // The strip number is fixed when the lambda is made, before the push_back below: with two
        // strips done it reads 3. The total of 4 is part of the text, so a change to the number of
        // divisors needs a change here too.
        const auto progress = [number = strips.size() + 1](float percent) {
            place_cursor(PAGE_TEXT_ROW);
            write_line("Sliding Strip" + number_item(number) + " of 4 is " + number_item(percent) +
                       " % complete");
        };
        strips.push_back(compute_strip_fm(points, divisor, progress));
    }
    return strips;
}

// The strips are only shown. Their values do not flow back into the Fm that determine_fm_value
// returns.
void offer_fm_strips(const PlotSeries& points, const FileNames& files, const Dialogue& dialogue) {
    draw_title_block(dialogue.title);
    if (ask_yes_no("Do you want to perform an additional sliding strip Fm extrapolation",
                   at_row(PAGE_TEXT_ROW))) {
        plot_fm_strips("Plot of Fm,app. (Y-axis) versus point number (X-Axis) for " + files.data_file_name,
                       fit_fm_strips(points, dialogue.title), dialogue);
    }
}

// The question spans two lines: the callback writes the first, and ask_yes_no gets the second as
// its prompt. A typed number is returned as it comes, with no range check here.
float offer_other_fm_value(float extrapolated, const ProgramTitle& title) {
    draw_title_block(title);
    const auto write_first_line = [] {
        place_cursor(PAGE_TEXT_ROW);
        write_line("Do you want to input a J(a) value (y/n) (If not the last extrapolated value");
    };
    if (!ask_yes_no("will be taken for further calculations ", write_first_line)) {
        return extrapolated;
    }
    write_lines({"", ""});
    return ask_number("Please input your Fm value");
}

}  // namespace

Profile extrapolate_to_meniscus(const DataSet& data, const RunParameters& run, const Dialogue& dialogue) {
    // First, so that a meniscus out of reach ends the run before any marking.
    const std::vector<float> grid = compute_meniscus_grid(data.profile, run.meniscus_radius);
    ask_whether_ready();
    const std::string title = "Plot of deltaJ (Y-axis) versus r (X-Axis) for " + data.files.data_file_name;
    const PolyFit fit = fit_towards_meniscus(title, data.profile, grid, run, dialogue);

    // Plot, file and return value all use this one extended profile, so what the user sees is what
    // the next step receives.
    Profile extended = extend_to_meniscus(data.profile, grid, fit);
    plot_with_rescale(fm_xy_plot(title, extended.series()), dialogue);
    write_extended_file(data.files.output_file_name(".IDJ"), extended.series());
    return extended;
}

// The points are transformed before the first question, so this work is done even if the user
// wants no extrapolation and types a value instead.
float determine_fm_value(const DataSet& extended, const Dialogue& dialogue) {
    const PlotSeries points = transform_for_fm_plot(extended.profile);
    float fm_value = 0;
    draw_title_block(dialogue.title);
    if (ask_yes_no("Do you want to perform a J(a) extrapolation (y/n) ", draw_question_rule)) {
        fm_value = extrapolate_fm_value(points, extended.files, dialogue);
        offer_fm_strips(points, extended.files, dialogue);
    }
    return offer_other_fm_value(fm_value, dialogue.title);
}
