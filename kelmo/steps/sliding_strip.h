// Polynomial fits to a strip of 2L + 1 points that slides along the data.
#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "common/fit.h"

struct Strip {
    int degree = 0;
    std::size_t half_length = 0;  // L
};

// A y value that keeps every strip which holds it from being fitted.
inline constexpr double NO_VALUE = std::numeric_limits<double>::quiet_NaN();

// Gets the number of each centre as a percentage of the point count.
using StripProgress = std::function<void(float percent)>;

struct StripFit {
    std::size_t centre = 0;      // index of the point
    std::optional<PolyFit> fit;  // none for an undetermined strip
};

// One entry for each centre, from first_centre on, whose strip lies within the data.
std::vector<StripFit> fit_sliding_strips(std::span<const double> x, std::span<const double> y, Strip strip,
                                         const StripProgress& progress, std::size_t first_centre = 0);
