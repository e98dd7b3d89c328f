// The arithmetic of `fm`. Interference optics give J, the fringes relative to the meniscus. For an ideal
// solute J / (r^2 - a^2) is a straight line in I / (r^2 - a^2), with I the integral of J r dr; its
// intercept is M K Fm and its slope 2 M K, which yields Fm, the fringes at the meniscus.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "common/fit.h"
#include "kelmo/steps/profile.h"
#include "kelmo/steps/sliding_strip.h"

// The most that `fm` reads, and the most that its extended set may hold.
inline constexpr std::size_t MAX_PAIRS = 2000;

// The radii from the meniscus up to the first measured one, in steps of the data's mean spacing.
// Fails when there is no such step, or when the extended set would pass MAX_PAIRS.
std::vector<float> compute_meniscus_grid(const Profile& fringe, float meniscus_radius);

// The grid with the fit's values, then the data. A negative first value lifts the whole set to start at 0;
// what is still negative becomes MIN_FRINGE_VALUE.
Profile extend_to_meniscus(const Profile& fringe, const std::vector<float>& grid, const PolyFit& fit);

// x = I / (r^2 - r1^2) and y = J / (r^2 - r1^2); the first point is the origin.
PlotSeries transform_for_fm_plot(const Profile& extended);

// 2 x intercept / slope; nothing for a level line.
std::optional<float> fm_of_line(const PolyFit& line);

// The strips have the half-lengths n / divisor.
inline constexpr std::array<std::size_t, 4> FM_STRIP_DIVISORS = {20, 10, 6, 4};

struct FmStrip {
    std::size_t half_length = 0;
    std::vector<float> strip_fm;  // by centre point; 0 where there is no value or a negative one
};

// Fm from a line through each strip of the transformed points. A strip that holds a y of 0 gives none.
FmStrip compute_strip_fm(const PlotSeries& points, std::size_t divisor, const StripProgress& progress);
