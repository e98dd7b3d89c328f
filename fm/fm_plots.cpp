/*
 * Builds the plots of the Fm determination and hands them to the common draw and rescale cycle.
 * Measured points set the limits, and a fitted line or curve is laid over them without widening
 * the window. Fm itself is computed here from the line shown, so the number on the plot and the
 * one returned are the same. The strip plot overlays one series for each strip length and ties it
 * to its legend line by colour.
 */
#include "fm/fm_plots.h"

#include "common/numbers.h"

namespace {

constexpr TextCell FM_RESULT_START{25, 60};
constexpr TextCell LEGEND_START{4, 8};

// The limits come from the data alone, and the fitted points are drawn beyond them too, so an
// extrapolated part remains visible outside the frame.
Plot plot_with_fit(std::string title, const PlotSeries& data, const PlotSeries& fitted) {
    return {.title = std::move(title),
            .window = find_plot_limits(data),
            .labels = ROUNDED_LABELS,
            .draw_contents = [data, fitted](const PlotWindow& window) {
                draw_plot_points(window, data);
                draw_plot_points(window, fitted, {.color = COLOR_LIGHT_RED, .beyond_limits = true});
            }};
}

// The centres that have a value.
PlotSeries strip_series(const FmStrip& strip) {
    PlotSeries series;
    for (std::size_t i = 0; i < strip.strip_fm.size(); ++i) {
        // A 0 marks a centre without a value; drawing it would put false points on the base line.
        if (strip.strip_fm[i] != 0) {
            // Centres are numbered from 1 on the axis, so index 0 is plotted at x = 1.
            series.x.push_back(static_cast<float>(i + 1));
            series.y.push_back(strip.strip_fm[i]);
        }
    }
    return series;
}

}  // namespace

Plot fm_xy_plot(std::string title, const PlotSeries& series) {
    PlotSeries counted;
    for (std::size_t i = 0; i < series.x.size(); ++i) {
        // Later points at x = 0 do not count for the limits: of x = 0, 0, 5, 9 the second is
        // passed over. The first always counts, so a series that is not empty leaves at least one
        // point.
        if (i == 0 || series.x[i] != 0) {
            counted.x.push_back(series.x[i]);
            counted.y.push_back(series.y[i]);
        }
    }
    // The plot still holds the full series; only the window is replaced.
    Plot plot = xy_plot(std::move(title), series);
    plot.window = find_plot_limits(counted);
    return plot;
}

void plot_polynomial_extrapolation(std::string title, const PlotSeries& data, const PlotSeries& extrapolated,
                                   const Dialogue& dialogue) {
    plot_with_rescale(plot_with_fit(std::move(title), data, extrapolated), dialogue);
}

float plot_fm_extrapolation(std::string title, const PlotSeries& points, const PolyFit& line,
                            const Dialogue& dialogue) {
    // The line must have a slope: for a level one there is no Fm, and value() throws.
    const float fm_value = fm_of_line(line).value();
    Plot plot = plot_with_fit(std::move(title), points, fitted_curve(line, points.x));
    plot.result = PlotText{FM_RESULT_START, "J(a) = " + number_item(fm_value)};
    plot_with_rescale(plot, dialogue);
    return fm_value;
}

void plot_fm_strips(std::string title, std::span<const FmStrip> strips, const Dialogue& dialogue) {
    // There must be at least one strip, and the first sets the x range for the rest. The y limits
    // start at 0, so 0 stays in view when they are widened.
    Plot plot{.title = std::move(title),
              .window = {1, static_cast<float>(strips.front().strip_fm.size()), 0, 0},
              .labels = {LabelRounding::floor, LabelRounding::floor}};
    for (int k = 0; k < std::ssize(strips); ++k) {
        widen_y_limits(plot.window, strips[k].strip_fm);
        // Each strip gets the next row and the next colour value; the drawing below reads the
        // colour back from the legend.
        plot.legend.push_back({{LEGEND_START.row + k, LEGEND_START.column},
                               "Strip length = " + number_item(strips[k].half_length),
                               static_cast<Color>(COLOR_LIGHT_CYAN + k)});
    }
    // Captures by reference, strips and this plot's legend included, so the plot must not leave
    // this function. plot_with_rescale works on a copy, whose contents still refer to the legend
    // here.
    plot.draw_contents = [&](const PlotWindow& window) {
        for (std::size_t k = 0; k < strips.size(); ++k) {
            draw_plot_points(window, strip_series(strips[k]), {plot.legend[k].color});
        }
    };
    plot_with_rescale(plot, dialogue);
}
