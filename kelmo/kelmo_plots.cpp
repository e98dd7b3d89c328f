/*
 * Draws the KELMO values and their fit over Xsi from 0 to 1, with molar masses divided by
 * MOLAR_MASS_PLOT_SCALE. The raw values decide which points shape the first y limits, while the
 * scaled series is what gets drawn. plot_kelmo_values returns the limits it used, and handing them
 * back on a later pass skips the choice of limits. The fit yields scaled values too, so Mw,app is
 * multiplied back to g/mol.
 */
#include "kelmo/kelmo_plots.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/prompts.h"

namespace {

float scaled_molar_mass(double molar_mass) {
    return static_cast<float>(molar_mass / MOLAR_MASS_PLOT_SCALE);
}

// A zero is passed over together with the value behind it.
double mean_of_non_zero(std::span<const float> values) {
    double sum = 0;
    int count = 0;
    // For 4, 0, 6, 8 the zero at index 1 moves on to index 3, so the mean is (4 + 8) / 2 = 6. With
    // no value counted the result is 0, which avoids a division by zero.
    for (std::size_t i = 0; i < values.size(); i += values[i] == 0 ? 2 : 1) {
        sum += values[i];
        count += values[i] == 0 ? 0 : 1;
    }
    return count == 0 ? 0 : sum / count;
}

// Around the mean and the points from the second on that have a KELMO value.
PlotWindow kelmo_limits(const KelmoView& view) {
    const float mean = scaled_molar_mass(mean_of_non_zero(view.kelmo_value));
    PlotWindow window{0, 1, mean, mean};
    for (std::size_t i = 1; i < view.kelmo_value.size(); ++i) {
        if (view.kelmo_value[i] != 0) {
            // The test looks at the raw value but the limits take the scaled one, so both must
            // have the same length and order.
            widen_y_limits(window, {&view.series.y[i], 1});
        }
    }
    return window;
}

PlotWindow let_user_choose_limits(const KelmoView& view, const Dialogue& dialogue) {
    const auto draw = [&](const PlotWindow& window) {
        draw_plot_points(window, view.series, {.beyond_limits = true});
    };
    return plot_with_rescale(
        {.title = view.title,
         .window = kelmo_limits(view),
         .draw_contents = draw,
         .rescale_hint = {"If you scaled the graph to your choice, use the graphicscursor to select a",
                          view.form.hint}},
        dialogue);
}

// 1/n, 2/n ... 1
std::vector<float> xsi_grid(std::size_t count) {
    std::vector<float> grid(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A count of 4 gives 0.25, 0.5, 0.75 and 1. The steps are summed in single precision, so
        // for other counts the last value can miss 1 by a rounding error.
        grid[i] = (i == 0 ? 0 : grid[i - 1]) + 1 / static_cast<float>(count);
    }
    return grid;
}

}  // namespace

PlotSeries molar_mass_series(std::span<const float> x, std::span<const float> molar_mass) {
    // y gets the length of x before it is filled, so molar_mass must not be longer than x. 250000
    // g/mol becomes 2.5.
    PlotSeries series{{x.begin(), x.end()}, std::vector<float>(x.size())};
    std::ranges::transform(molar_mass, series.y.begin(), scaled_molar_mass);
    return series;
}

PlotWindow plot_kelmo_values(const KelmoView& view, std::optional<PlotWindow> earlier_limits,
                             const Dialogue& dialogue) {
    Plot plot = xy_plot(view.title, view.series);
    plot.window = earlier_limits ? *earlier_limits : let_user_choose_limits(view, dialogue);
    draw_plot(plot);
    wait_any_key();  // no hard copy here
    return plot.window;
}

PlotWindow plot_fit_and_mw_app(const KelmoView& view, const PolyFit& fit, const Dialogue& dialogue) {
    // Rounded down to whole g/mol after scaling back: a fit value of 1.234567 gives 123456.
    const double mw_app = std::floor(to_single(polynomial_value(fit, 1), "Mw,app") * MOLAR_MASS_PLOT_SCALE);
    const PlotSeries curve = fitted_curve(fit, xsi_grid(view.series.x.size()));
    const auto draw = [&](const PlotWindow& window) {
        draw_plot_points(window, view.series);
        draw_plot_points(window, curve,
                         {.color = COLOR_LIGHT_RED, .joined = view.form.joins_curve, .beyond_limits = true});
    };
    // The limits come from the data alone, so the curve may run past them. The series must not be
    // empty, as minmax needs at least one value.
    const auto [y_min, y_max] = std::ranges::minmax(view.series.y);
    return plot_with_rescale(
        {.title = view.title,
         .window = {0, 1, y_min, y_max},
         .labels = view.form.fit_labels,
         .draw_contents = draw,
         .result = PlotText{PLOT_RESULT_START, "Mw,app = " + number_item(mw_app) + " g/mol"}},
        dialogue);
}
