/*
 * Plots absorbance against radius for three purposes: checking the baseline, marking the points
 * for the meniscus fit, and showing that fit. The plots share one window rule and one routine for
 * the points and the two cell lines, and differ in their y limits and in what they add. Each
 * drawing routine takes the window as an argument, so that it can be run again when the limits
 * change. The view only refers to the profile and the run, which must outlive it.
 */
#include "kelmo/steps/absorbance_plots.h"

#include "common/numbers.h"
#include "kelmo/steps/report.h"
#include "platform/failure.h"

namespace {

// Keeps the lines at the meniscus and the cell bottom off the edges of the plot: 6.0 and 7.2 cm
// give a window from 5.99 to 7.21.
constexpr float RADIUS_MARGIN = 0.01F;   // cm
constexpr float BASELINE_MARGIN = 0.1F;  // absorbance units

// The first point does not widen the y limits given.
PlotWindow cell_window(const AbsorbanceView& view, float y_min, float y_max) {
    PlotWindow window{view.run.meniscus_radius - RADIUS_MARGIN, view.run.cell_bottom + RADIUS_MARGIN, y_min,
                      y_max};
    // The profile must hold at least one point, as subspan(1) is not allowed on an empty span.
    widen_y_limits(window, std::span(view.absorbance.value).subspan(1));
    return window;
}

PlotWindow window_from_zero(const AbsorbanceView& view) {
    // The first absorbance serves as the upper limit to start from, so the first point is covered
    // although cell_window leaves it out.
    return cell_window(view, 0, view.absorbance.value.front());
}

// False, and no lines either, when no point lies within the limits.
bool draw_points_and_cell(const AbsorbanceView& view, const PlotWindow& window) {
    if (!draw_plot_points(window, view.absorbance.series())) {
        return false;
    }
    for (const float radius : {view.run.meniscus_radius, view.run.cell_bottom}) {
        const double x = pixel_x(window, radius);
        draw_line(x, PLOT_TOP, x, PLOT_BOTTOM, COLOR_YELLOW);
    }
    return true;
}

// From the meniscus to one step short of the cell bottom.
std::vector<float> even_radii(const RunParameters& run, std::size_t count) {
    const double column = double{run.cell_bottom} - run.meniscus_radius;
    std::vector<float> radii(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The index is divided by the count, not by count - 1, so the bottom itself is left out: 4
        // radii from 6.0 to 7.2 cm are 6.0, 6.3, 6.6 and 6.9.
        radii[i] = static_cast<float>(column * static_cast<double>(i) / static_cast<double>(count) +
                                      run.meniscus_radius);
    }
    return radii;
}

}  // namespace

void plot_absorbance_profile(const AbsorbanceView& view, const Dialogue& dialogue) {
    const float baseline = view.run.baseline_absorbance;
    const auto draw = [&](const PlotWindow& window) {
        if (draw_points_and_cell(view, window)) {
            const double y = pixel_y(window, baseline);
            draw_line(PLOT_LEFT, y, PLOT_RIGHT, y, COLOR_LIGHT_RED);
        }
    };
    const float below_baseline = baseline - BASELINE_MARGIN;
    // Both y limits start at the same value and the points open the window: a baseline of 0.2 with
    // later points between 0.3 and 1.2 gives 0.1 to 1.2.
    plot_with_rescale({.title = view.title,
                       .window = cell_window(view, below_baseline, below_baseline),
                       .draw_contents = draw},
                      dialogue);
}

PlotWindow show_marking_instructions(const AbsorbanceView& view, const CursorHelp& help,
                                     const Dialogue& dialogue) {
    show_cursor_help(help, dialogue.title);
    const auto draw = [&](const PlotWindow& window) { draw_points_and_cell(view, window); };
    const PlotWindow window = plot_for_marking(
        {.title = view.title, .window = window_from_zero(view), .draw_contents = draw}, dialogue);
    // Tested with the window that comes back from the plot, since the user's limits decide which
    // points the cursor can reach. Without this stop the user would be asked to mark points that
    // are not there.
    if (!can_mark_a_point(window, view.absorbance.series())) {
        fail("No data point lies between the meniscus " + message_number(view.run.meniscus_radius) +
             " cm and the cell bottom " + message_number(view.run.cell_bottom) + " cm");
    }
    return window;
}

float determine_meniscus_absorbance(const AbsorbanceView& view, const PolyFit& fit,
                                    const Dialogue& dialogue) {
    // The fit is evaluated at the meniscus radius itself, which may lie outside the marked ranges;
    // this is the extrapolation to Ca.
    const float meniscus_absorbance =
        to_single(polynomial_value(fit, view.run.meniscus_radius), "The meniscus absorbance");
    // Before the plot, as its hard copy may be the one that fills the page.
    dialogue.printer.result_line = ca_result_line(meniscus_absorbance);

    // The curve gets as many radii as the profile has points. It is computed once here, and the
    // drawing routine only refers to it.
    const PlotSeries curve = fitted_curve(fit, even_radii(view.run, view.absorbance.point_count()));
    const auto draw = [&](const PlotWindow& window) {
        draw_points_and_cell(view, window);
        draw_plot_points(window, curve, {.color = COLOR_LIGHT_RED, .joined = true, .beyond_limits = true});
    };
    plot_with_rescale(
        {.title = view.title,
         .window = window_from_zero(view),
         .labels = ROUNDED_LABELS,
         .draw_contents = draw,
         .result = PlotText{PLOT_RESULT_START, "A (Meniscus) = " + number_item(meniscus_absorbance)}},
        dialogue);
    return meniscus_absorbance;
}
