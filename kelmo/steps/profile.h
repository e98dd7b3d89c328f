// The radial profile of a cell, and the arithmetic that prepares it for an analysis.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/plot_frame.h"

// Stands in for fringe values that are too low to be evaluated.
inline constexpr float MIN_FRINGE_VALUE = 0.001F;

struct Profile {
    std::vector<float> radius;  // cm, ascending
    std::vector<float> value;   // absorbance or fringes

    std::size_t point_count() const { return radius.size(); }
    PlotSeries series() const { return {radius, value}; }

    void add_point(float at_radius, float point_value) {
        radius.push_back(at_radius);
        value.push_back(point_value);
    }
};

// For each limit in turn that the point count exceeds, keeps the points 2, 4, 6 ...
Profile thin_profile(Profile profile, std::span<const std::size_t> thinning_limits);

// Fails for fewer than the 3 points that the formulas need.
void require_enough_points(const Profile& profile, const std::string& data_file_name);

// A result <= 0 takes the value before it or, at the start, the first positive one, so that every value
// has a logarithm. Fails when none is positive.
Profile subtract_baseline(Profile absorbance, float baseline_absorbance);

// 4n - 6 points for n, in ascending order of radius. A first pass adds the midpoint of each two
// neighbours, a second the mean of each two points that then lie three apart; the last point is dropped.
Profile interpolate_data(const Profile& profile);

// J + Fm at each point.
Profile add_fm_value(Profile fringe, float fm_value);
