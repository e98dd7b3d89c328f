/*
 * Draws the plots of the analysis, and in one case also yields a number: the intercept from which
 * a distribution can be computed. The scatter and intercept plots show one pass, in the
 * coordinates of its VekView; the two distribution plots draw against the radius and share
 * plot_distributions, which gives each series a legend line and a colour. The window is worked out
 * from the data, and plot_with_rescale takes over from there.
 */
#include "vek/vek_plots.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"

namespace {

constexpr TextCell REFERENCE_LINE_START{4, 8};
constexpr TextCell LEGEND_START{5, 11};

std::string reference_line(const VekView& view) {
    return "rf = " + number_item(view.reference.reference_radius).append(view.form.reference_label) +
           number_item(view.reference.reference_concentration);
}

struct NamedSeries {
    std::string name;  // the concentration's symbol goes in front
    std::vector<float> value;
};

// Each series in its colour, from light green on, over the range of the radii.
void plot_distributions(const VekPlotForm& form, const DataSet& total, std::span<const NamedSeries> series,
                        const PlotWindow& limits, PrinterState& printer) {
    Plot plot{.title = std::string(form.distributions_heading) + total.files.data_file_name,
              .window = limits};
    for (int k = 0; k < std::ssize(series); ++k) {
        // Row and colour both follow from the order of the series: the fourth one stands on row 5
        // + 3 = 8 in COLOR_LIGHT_GREEN + 3.
        plot.legend.push_back({{LEGEND_START.row + k, LEGEND_START.column},
                               std::string(form.symbol) + series[k].name,
                               static_cast<Color>(COLOR_LIGHT_GREEN + k)});
    }
    // Captures plot and series by reference, which holds because both outlive the
    // plot_with_rescale call below. Taking the colour from the legend keeps points and legend line
    // in step.
    plot.draw_contents = [&](const PlotWindow& window) {
        for (std::size_t k = 0; k < series.size(); ++k) {
            draw_plot_points(window, {total.profile.radius, series[k].value}, {plot.legend[k].color});
        }
    };
    plot_with_rescale(plot, {form.distributions_title, printer});
}

}  // namespace

void plot_vek_scatter(const VekView& view, const std::string& title, const Dialogue& dialogue) {
    // Pass 1 has its line on row 4 in COLOR_LIGHT_CYAN; pass 3 has it on row 6, two colours
    // further on.
    const int earlier_passes = view.reference.number - 1;
    const auto color = static_cast<Color>(COLOR_LIGHT_CYAN + earlier_passes);
    const TextCell start{REFERENCE_LINE_START.row + earlier_passes, REFERENCE_LINE_START.column};
    plot_with_rescale(
        {.title = title,
         .window = find_plot_limits(view.series),
         .legend = {{start, reference_line(view), color}},
         .draw_contents = [&](const PlotWindow& window) { draw_plot_points(window, view.series, {color}); }},
        dialogue);
}

float plot_vek_intercept(const VekView& view, const std::string& title, const PolyFit& fit,
                         const Dialogue& dialogue) {
    // The ratios are quotients of exponentials and so lie above 0, which makes this an
    // extrapolation past the left end of the points.
    const float intercept = to_single(polynomial_value(fit, 0), "The intercept");
    const PlotSeries curve = fitted_curve(fit, view.series.x);
    const auto draw = [&](const PlotWindow& window) {
        draw_plot_points(window, view.series);
        draw_plot_points(window, curve, {.color = COLOR_LIGHT_RED, .joined = view.form.joins_curve});
    };
    plot_with_rescale({.title = title,
                       .window = find_plot_limits(view.series),
                       .labels = ROUNDED_LABELS,
                       .legend = {{REFERENCE_LINE_START, reference_line(view)}},
                       .draw_contents = draw,
                       .result = PlotText{PLOT_RESULT_START, "Intercept = " + number_item(intercept)}},
                      dialogue);
    return intercept;
}

void plot_reference_radius_distributions(const VekPlotForm& form, const DataSet& total,
                                         std::span<const Distribution> passes, PrinterState& printer) {
    // The legend speaks of the smallest component in both stages.
    std::vector<NamedSeries> series;
    // Runs to 3 even after fewer passes, so the total is the fourth series each time and keeps its
    // colour and legend row. After two passes the third series is a zero for each radius. The
    // passes are read by position, not by their number field.
    for (int number = 1; number <= MAX_REFERENCE_RADII; ++number) {
        series.push_back({" (smallest comp.) rf" + number_text(number),
                          number <= std::ssize(passes) ? passes[number - 1].value
                                                       : std::vector<float>(total.profile.point_count())});
    }
    series.push_back({" (Total)", total.profile.value});

    PlotWindow limits = find_plot_limits(total.profile.series());
    // The zeros of a pass that was not done need 0 inside the y range, which the limits of the
    // total alone may leave out.
    widen_y_limits(limits, std::array{0.0F});
    plot_distributions(form, total, series, limits, printer);
}

void plot_component_distributions(const VekPlotForm& form, const DataSet& total, const Components& components,
                                  PrinterState& printer) {
    const auto& [smallest, second, complex] = components;
    // The complex is labelled with the second component's number because it is what remains once
    // that component's distribution is taken away.
    const std::vector<NamedSeries> series = {
        {" (smallest comp.) rf " + number_item(smallest.number), smallest.value},
        {"(2nd comp.) rf " + number_item(second.number), second.value},
        {"(Complex) rf " + number_item(second.number), complex},
        {"(Total)", total.profile.value},
    };
    PlotWindow limits = find_plot_limits(total.profile.series());
    // Each series may widen the range, since a remainder can fall below 0 and a distribution can
    // rise above the total.
    for (const NamedSeries& each : series) {
        widen_y_limits(limits, each.value);
    }
    plot_distributions(form, total, series, limits, printer);
}
