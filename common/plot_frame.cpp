/*
 * Maps data values to pixels of a fixed frame and draws axes, labels, points and curves there. A
 * PlotWindow supplies the values at the frame's edges; pixel_x and pixel_y turn a value into its
 * share of the axis range and then into a screen position. Ranges are worked out in one place, so
 * points and labels follow the same scale, also for reversed limits or an axis of zero range.
 */
#include "common/plot_frame.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/numbers.h"

namespace {

constexpr int PLOT_TICKS = 10;
constexpr int PLOT_LABELS = 6;
constexpr int X_LABEL_ROW = 28;
constexpr std::array<int, PLOT_LABELS> X_LABEL_COLUMNS = {4, 18, 32, 46, 60, 74};
constexpr std::array<int, PLOT_LABELS> Y_LABEL_ROWS = {27, 22, 17, 13, 8, 3};

// In single precision like the limits, unless typed limits lie too far apart for that.
double range_between(float low, float high) {
    // One limit is widened before subtracting: -3E38 and 3E38 lie 6E38 apart, which a float cannot
    // hold but a double can.
    const double range = double{high} - low;
    return fits_single(range) ? static_cast<float>(range) : range;
}

// Pixels from the low edge of the frame.
double pixels_along(float value, float low, double range, int length) {
    // With low 0, range 10 and length 580, the value 5 lies 290 pixels along. Reversed limits make
    // both distance and range negative, so the quotient still runs from 0 at the low edge to the
    // full length. The test for 0 prevents a division by zero.
    return range == 0 ? length / 2.0 : (double{value} - low) * length / range;
}

std::string label_text(int k, float low, double range, LabelRounding rounding) {
    // Six labels enclose five steps: from 0 to 10, label 2 is 0 + 2 * 10 / 5 = 4, or 400
    // hundredths.
    double hundredths = (low + k * range / (PLOT_LABELS - 1)) * 100;
    // A float holds whole numbers exactly up to 16777216, so below this bound the narrowing leaves
    // whole hundredths intact.
    if (std::abs(hundredths) < 1e7) {
        // No finer than the limits are: a typed .7 is held as .69999999, and must not be floored to .69.
        hundredths = static_cast<float>(hundredths);
    }
    // 123.9 hundredths become 1.24 by nearest and 1.23 by floor; floor also takes -0.5 hundredths
    // to -0.01.
    const double label =
        (rounding == LabelRounding::nearest ? std::rint(hundredths) : std::floor(hundredths)) / 100;
    return number_item(to_single(label, "An axis label"));
}

}  // namespace

PlotSeries fitted_curve(const PolyFit& fit, std::vector<float> x) {
    PlotSeries curve{.x = std::move(x)};
    for (const float at : curve.x) {
        curve.y.push_back(static_cast<float>(polynomial_value(fit, at)));
    }
    return curve;
}

double PlotWindow::x_range() const {
    return range_between(x_min, x_max);
}

double PlotWindow::y_range() const {
    return range_between(y_min, y_max);
}

bool PlotWindow::contains(float x, float y) const {
    return x_min <= x && x <= x_max && y_min <= y && y <= y_max;
}

PlotWindow find_plot_limits(const PlotSeries& series) {
    const auto [x_min, x_max] = std::ranges::minmax(series.x);
    const auto [y_min, y_max] = std::ranges::minmax(series.y);
    return {x_min, x_max, y_min, y_max};
}

// Limits only move outwards, so the starting window always stays included: 0 to 0 with the values
// 2 and 5 becomes 0 to 5.
void widen_y_limits(PlotWindow& window, std::span<const float> values) {
    for (const float y : values) {
        window.y_min = std::min(window.y_min, y);
        window.y_max = std::max(window.y_max, y);
    }
}

double pixel_x(const PlotWindow& window, float x) {
    return static_cast<float>(PLOT_LEFT + pixels_along(x, window.x_min, window.x_range(), PLOT_WIDTH));
}

double pixel_y(const PlotWindow& window, float y) {
    // Pixel rows count downwards, hence the subtraction: a value halfway up lies at 425 - 195 =
    // 230.
    return static_cast<float>(PLOT_BOTTOM - pixels_along(y, window.y_min, window.y_range(), PLOT_HEIGHT));
}

float x_at_column(const PlotWindow& window, int column) {
    // Inverse of pixel_x for a range other than 0: with limits 0 and 10, column 339 gives 290 * 10
    // / 580 = 5. A zero range gives x_min for any column.
    return static_cast<float>(window.x_min + (column - PLOT_LEFT) * window.x_range() / PLOT_WIDTH);
}

void draw_plot_axes(const PlotWindow& window, AxisLabels labels) {
    draw_rectangle({PLOT_LEFT, PLOT_TOP, PLOT_RIGHT, PLOT_BOTTOM}, COLOR_WHITE);
    // Ticks lie 58 pixels apart across and 39 up. Those on the left edge point out of the frame,
    // those on the right edge into it.
    for (int k = 1; k <= PLOT_TICKS; ++k) {
        const int x = PLOT_LEFT + k * PLOT_WIDTH / PLOT_TICKS;
        const int y = PLOT_BOTTOM - k * PLOT_HEIGHT / PLOT_TICKS;
        draw_line(x, PLOT_BOTTOM, x, PLOT_BOTTOM + 5, COLOR_WHITE);
        draw_line(PLOT_LEFT - 4, y, PLOT_LEFT, y, COLOR_WHITE);
        draw_line(PLOT_RIGHT - 4, y, PLOT_RIGHT, y, COLOR_WHITE);
    }
    // Labels divide the axis in five and ticks in ten, so label k belongs to tick 2k; label 0
    // stands at the low edge, which has no tick of its own.
    for (int k = 0; k < PLOT_LABELS; ++k) {
        write_plot_label({X_LABEL_ROW, X_LABEL_COLUMNS[k]},
                         label_text(k, window.x_min, window.x_range(), labels.x));
        write_plot_label({Y_LABEL_ROWS[k], 1}, label_text(k, window.y_min, window.y_range(), labels.y));
    }
}

void write_plot_label(TextCell start, const std::string& text) {
    // Trailing blanks do not push the text left. For a blank text the search gives npos, and
    // adding 1 wraps to length 0.
    const int visible_length = static_cast<int>(text.find_last_not_of(' ') + 1);
    write_cut_line({start.row, std::min(start.column, TEXT_COLUMNS + 1 - visible_length)}, text);
}

bool draw_plot_points(const PlotWindow& window, const PlotSeries& series, PointStyle style) {
    const auto is_drawn = [&](std::size_t i) {
        return style.beyond_limits || window.contains(series.x[i], series.y[i]);
    };
    bool any_drawn = false;
    for (std::size_t i = 0; i < series.x.size(); ++i) {
        if (!is_drawn(i)) {
            continue;
        }
        const double x = pixel_x(window, series.x[i]);
        const double y = pixel_y(window, series.y[i]);
        draw_dot(x, y, style.color);
        // Both ends must be drawn, so a joined curve breaks where a point is left out instead of
        // bridging the gap.
        if (style.joined && i > 0 && is_drawn(i - 1)) {
            draw_line(pixel_x(window, series.x[i - 1]), pixel_y(window, series.y[i - 1]), x, y, style.color);
        }
        any_drawn = true;
    }
    return any_drawn;
}
