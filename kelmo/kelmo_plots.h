// The two plots of the whole-cell fit.
#pragma once

#include <optional>
#include <span>

#include "common/plot.h"

// Plots show molar masses in units of this many g/mol ("* 10^5" in their headings).
inline constexpr double MOLAR_MASS_PLOT_SCALE = 100000;

PlotSeries molar_mass_series(std::span<const float> x, std::span<const float> molar_mass);

struct KelmoPlotForm {
    std::string_view hint;  // second line of the hint on the rescale page
    AxisLabels fit_labels;
    bool joins_curve = false;
};

struct KelmoView {
    const KelmoPlotForm& form;
    std::string title;
    PlotSeries series;                   // Xsi and the scaled KELMO series
    std::span<const float> kelmo_value;  // g/mol
};

// Leaves the plot on the screen to be marked, and returns its limits. Without limits from an earlier
// pass, it first finds some and lets the user print and rescale the plot.
PlotWindow plot_kelmo_values(const KelmoView& view, std::optional<PlotWindow> earlier_limits,
                             const Dialogue& dialogue);

// The fitted curve, with its value at Xsi = 1 as Mw,app. Returns the limits drawn last.
PlotWindow plot_fit_and_mw_app(const KelmoView& view, const PolyFit& fit, const Dialogue& dialogue);
