// The plot frame, and drawing into it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/fit.h"
#include "platform/screen.h"

inline constexpr int PLOT_LEFT = 49;
inline constexpr int PLOT_RIGHT = 629;
inline constexpr int PLOT_TOP = 35;
inline constexpr int PLOT_BOTTOM = 425;
inline constexpr int PLOT_WIDTH = PLOT_RIGHT - PLOT_LEFT;
inline constexpr int PLOT_HEIGHT = PLOT_BOTTOM - PLOT_TOP;

struct PlotSeries {
    std::vector<float> x;
    std::vector<float> y;
};

// The polynomial at each x.
PlotSeries fitted_curve(const PolyFit& fit, std::vector<float> x);

// The values at the edges of the frame. Typed limits may be equal or reversed.
struct PlotWindow {
    float x_min = 0;
    float x_max = 0;
    float y_min = 0;
    float y_max = 0;

    double x_range() const;
    double y_range() const;
    bool contains(float x, float y) const;  // edges included
};

// The smallest window around the points, of which there is at least one.
PlotWindow find_plot_limits(const PlotSeries& series);

void widen_y_limits(PlotWindow& window, std::span<const float> values);

// An axis of zero range puts every value in the middle of the frame.
double pixel_x(const PlotWindow& window, float x);
double pixel_y(const PlotWindow& window, float y);

// The x value at a pixel column.
float x_at_column(const PlotWindow& window, int column);

// Labels have two decimals.
enum class LabelRounding { nearest, floor };

struct AxisLabels {
    LabelRounding x = LabelRounding::nearest;
    LabelRounding y = LabelRounding::floor;
};

inline constexpr AxisLabels ROUNDED_LABELS{LabelRounding::nearest, LabelRounding::nearest};

// The frame with its ticks and labels.
void draw_plot_axes(const PlotWindow& window, AxisLabels labels);

// Text on a plot. Where it would pass the right edge of the screen it moves left.
void write_plot_label(TextCell start, const std::string& text);

struct PointStyle {
    Color color = COLOR_WHITE;
    bool joined = false;         // by a line to the point before, if that was drawn
    bool beyond_limits = false;  // drawn outside the frame too, as far as the screen reaches
};

// True when a point was drawn.
bool draw_plot_points(const PlotWindow& window, const PlotSeries& series, PointStyle style = {});
