// The cycle that every plot goes through: draw, wait for a key, print on SPACE, offer new limits.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/dialogue.h"
#include "common/plot_frame.h"

// Where most plots show the result of their fit.
inline constexpr TextCell PLOT_RESULT_START{25, 50};

struct PlotText {
    TextCell start;
    std::string text;
    Color color = COLOR_WHITE;
};

struct Plot {
    std::string title;
    PlotWindow window;
    AxisLabels labels;
    std::vector<PlotText> legend;  // under the contents
    std::function<void(const PlotWindow&)> draw_contents;
    std::optional<PlotText> result;  // over the contents
    Lines rescale_hint;              // shown on the rescale page
};

// The plain plot: white points within their own limits.
Plot xy_plot(std::string title, const PlotSeries& series);

void draw_plot(const Plot& plot);

// Waits for any key; SPACE prints the screen when the printer is in use.
void wait_plot_key(PrinterState& printer);

// Draws and waits, and leaves the plot on the screen to be marked. Returns its limits.
PlotWindow plot_for_marking(const Plot& plot, const Dialogue& dialogue);

// Draws, waits and offers new limits until the user declines. Leaves the rescale page on the screen and
// returns the limits drawn last.
PlotWindow plot_with_rescale(Plot plot, const Dialogue& dialogue);

void plot_xy_with_rescale(std::string title, const PlotSeries& series, const Dialogue& dialogue);
