/*
 * Extends a fringe profile down to the meniscus and derives Fm from it. A radius grid is filled
 * with values of a fitted polynomial and joined to the data; the joined set is transformed so that
 * Fm follows from the intercept and slope of a line. That line may be fitted elsewhere and given
 * to fm_of_line, or fitted here in a strip sliding over the points. The radii must ascend from the
 * first point on, since steps and spans are measured from it.
 */
#include "fm/extrapolation.h"

#include <algorithm>

#include "common/numbers.h"
#include "kelmo/steps/physics.h"
#include "platform/failure.h"

std::vector<float> compute_meniscus_grid(const Profile& fringe, float meniscus_radius) {
    const float first_radius = fringe.radius.front();
    const auto mean_spacing = static_cast<float>((double{fringe.radius.back()} - first_radius) /
                                                 static_cast<double>(fringe.point_count()));
    const auto grid_radius = [&](std::size_t index) {
        // Each radius is computed from its index, so rounding errors do not add up along the grid.
        return static_cast<float>(index) * mean_spacing + meniscus_radius;
    };

    const std::string refusal = "Cannot extend the data from the first radius " +
                                message_number(first_radius) + " cm to the meniscus " +
                                message_number(meniscus_radius) + " cm: ";
    // A step of 0 or less would also keep the loop below from ever reaching the first radius.
    if (mean_spacing <= 0) {
        fail(refusal + "the radii do not ascend");
    }
    // With 1800 points read, 200 may be added, at indexes 0 to 199, so index 200 must already
    // reach the first radius. The set read must not exceed MAX_PAIRS, as the difference is
    // unsigned.
    if (grid_radius(MAX_PAIRS - fringe.point_count()) < first_radius) {
        fail(refusal + "that takes more than " + message_number(MAX_PAIRS) + " points");
    }
    std::vector<float> grid;
    // The strict comparison keeps the first measured radius out of the grid, so it does not occur
    // twice. A meniscus at or beyond it gives an empty grid.
    while (grid_radius(grid.size()) < first_radius) {
        grid.push_back(grid_radius(grid.size()));
    }
    return grid;
}

Profile extend_to_meniscus(const Profile& fringe, const std::vector<float>& grid, const PolyFit& fit) {
    Profile extended;
    for (const float radius : grid) {
        extended.add_point(radius, to_single(polynomial_value(fit, radius), "An extrapolated J"));
    }
    extended.radius.insert(extended.radius.end(), fringe.radius.begin(), fringe.radius.end());
    extended.value.insert(extended.value.end(), fringe.value.begin(), fringe.value.end());

    // A first value of -0.3 gives a lift of 0.3: a later 1.0 becomes 1.3, while -0.5 would still
    // be -0.2 and is replaced. A first value of 0 or more lifts nothing.
    const double lift = -std::min(extended.value.front(), 0.0F);
    for (float& value : extended.value) {
        value = value + lift < 0 ? MIN_FRINGE_VALUE : to_single(value + lift, "A shifted J");
    }
    return extended;
}

PlotSeries transform_for_fm_plot(const Profile& extended) {
    const std::vector<double> integral = running_integral(extended, leading_integral(extended));
    PlotSeries points{{0}, {0}};
    // Starts at the second point because the span of the first is 0; the origin stands in for it.
    for (std::size_t i = 1; i < extended.point_count(); ++i) {
        const double span = squared_span(extended.radius[i], extended.radius.front());
        if (span == 0) {
            fail("The radius of point " + message_number(i + 1) + " equals the first radius, " +
                 message_number(extended.radius.front()) + " cm");
        }
        points.x.push_back(to_single(integral[i] / span, "I/(r^2 - a^2)"));
        points.y.push_back(to_single(extended.value[i] / span, "J/(r^2 - a^2)"));
    }
    return points;
}

std::optional<float> fm_of_line(const PolyFit& line) {
    // Twice the height at 0 over the slope: intercept 3 and slope 2 give 3. A slope of 0 is caught
    // before the division.
    const double slope = polynomial_slope(line, 0);
    return slope == 0 ? std::nullopt : std::optional(to_single(2 * polynomial_value(line, 0) / slope, "Fm"));
}

FmStrip compute_strip_fm(const PlotSeries& points, std::size_t divisor, const StripProgress& progress) {
    const std::vector<double> x(points.x.begin(), points.x.end());
    std::vector<double> y(points.y.begin(), points.y.end());
    // The origin that transform_for_fm_plot puts first has y = 0, so it is marked too.
    std::ranges::replace(y, 0.0, NO_VALUE);

    // The half-length is a whole-number division, 1000 points by 20 giving 50. The list starts
    // with zeros, so centres without a line keep 0.
    FmStrip strip{x.size() / divisor, std::vector<float>(x.size())};
    for (const auto& [centre, line] : fit_sliding_strips(x, y, {1, strip.half_length}, progress)) {
        if (line) {
            // Level lines and negative results both end as 0, the mark for no value.
            strip.strip_fm[centre] = std::max(fm_of_line(*line).value_or(0), 0.0F);
        }
    }
    return strip;
}
