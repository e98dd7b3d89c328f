/*
 * Prepares measured points for an analysis: it thins them, checks their number, shifts their
 * values or fills in points between them. Each step returns a new profile and leaves the caller's
 * own as it was. The steps do not call one another, so their order is the caller's choice.
 * Checking the number after thinning matters, as thinning can take a profile below the minimum.
 */
#include "kelmo/steps/profile.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "common/numbers.h"
#include "platform/failure.h"

namespace {

constexpr std::size_t MIN_POINTS = 3;

using Point = std::pair<float, float>;

Point midpoint(Point a, Point b) {
    return {std::midpoint(a.first, b.first), std::midpoint(a.second, b.second)};
}

}  // namespace

Profile thin_profile(Profile profile, std::span<const std::size_t> thinning_limits) {
    // The count is compared anew for each limit. With limits of 60 and 40, 100 points become 50
    // and then 25.
    for (const std::size_t limit : thinning_limits) {
        if (profile.point_count() > limit) {
            Profile kept;
            // Index 1 is point 2. An odd count also loses its last point: of 5 points, 2 and 4
            // stay.
            for (std::size_t i = 1; i < profile.point_count(); i += 2) {
                kept.add_point(profile.radius[i], profile.value[i]);
            }
            profile = std::move(kept);
        }
    }
    return profile;
}

void require_enough_points(const Profile& profile, const std::string& data_file_name) {
    if (profile.point_count() < MIN_POINTS) {
        fail("Too few data points in " + data_file_name + ": " + message_number(profile.point_count()) +
             ", where at least " + message_number(MIN_POINTS) + " are needed");
    }
}

Profile subtract_baseline(Profile absorbance, float baseline_absorbance) {
    for (float& value : absorbance.value) {
        value = to_single(double{value} - baseline_absorbance, "An absorbance less the baseline");
    }
    const auto first_positive = std::ranges::find_if(absorbance.value, [](float value) { return value > 0; });
    if (first_positive == absorbance.value.end()) {
        fail("The baseline absorbance " + message_number(baseline_absorbance) + " lies above all data");
    }
    float stand_in = *first_positive;
    for (float& value : absorbance.value) {
        value = value > 0 ? value : stand_in;
        stand_in = value;
    }
    return absorbance;
}

Profile interpolate_data(const Profile& profile) {
    std::vector<Point> first_pass;
    for (std::size_t i = 0; i < profile.point_count(); ++i) {
        const Point measured{profile.radius[i], profile.value[i]};
        if (i > 0) {
            // At this moment the back of the list is the previous measured point, so n points grow
            // to 2n - 1.
            first_pass.push_back(midpoint(first_pass.back(), measured));
        }
        first_pass.push_back(measured);
    }
    // Needs at least one point in the profile, since end() - 1 does not exist for an empty list.
    std::vector<Point> points(first_pass.begin(), first_pass.end() - 1);
    // Adding 3 on the left avoids size() - 3, which would wrap round for a short list. Radii 6.0,
    // 6.2 and 6.4 have become 6.0, 6.1, 6.2, 6.3 and 6.4 by now, and this pass adds 6.15 and 6.25.
    for (std::size_t i = 0; i + 3 < first_pass.size(); ++i) {
        points.push_back(midpoint(first_pass[i], first_pass[i + 3]));
    }
    // The second pass was appended behind the first, so the radii are out of order until here.
    // Points of equal radius keep their sequence.
    std::ranges::stable_sort(points, {}, &Point::first);

    Profile interpolated;
    for (const auto& [radius, value] : points) {
        interpolated.add_point(radius, value);
    }
    return interpolated;
}

Profile add_fm_value(Profile fringe, float fm_value) {
    for (float& value : fringe.value) {
        value = to_single(double{value} + fm_value, "J + Fm");
    }
    return fringe;
}
