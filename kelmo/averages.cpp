/*
 * Turns the slope of a logarithm against the squared radius into local molar masses. Mw,app comes
 * from the slopes of ln c; those values then serve as the profile for a second pass, whose slopes
 * correct them to Mz,app. Both passes share one routine for the slopes, and a last function
 * combines the two averages point by point. Vectors start at 0, and points without a strip centre
 * keep that value.
 */
#include "kelmo/averages.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "platform/failure.h"

namespace {

struct StripSlope {
    std::size_t centre = 0;
    double strip_slope = 0;
};

// d ln value / d r^2 at each centre; 0 for a strip that is undetermined or holds a value of 0.
std::vector<StripSlope> logarithmic_slopes(const Profile& profile, Strip strip, std::size_t first_centre,
                                           const StripProgress& progress) {
    std::vector<double> squares;
    std::vector<double> logarithms;
    for (std::size_t i = 0; i < profile.point_count(); ++i) {
        squares.push_back(double{profile.radius[i]} * profile.radius[i]);
        logarithms.push_back(profile.value[i] == 0 ? NO_VALUE : std::log(double{profile.value[i]}));
    }
    std::vector<StripSlope> slopes;
    for (const auto& [centre, fit] : fit_sliding_strips(squares, logarithms, strip, progress, first_centre)) {
        // The slope is that of the fitted polynomial at the centre itself, not an average over the
        // strip.
        slopes.push_back({centre, fit ? polynomial_slope(*fit, squares[centre]) : 0});
    }
    return slopes;
}

}  // namespace

std::vector<float> compute_sliding_mw_app(const Profile& concentration, Strip strip, double reduced_factor,
                                          const StripProgress& progress) {
    std::vector<float> mw_app(concentration.point_count());
    for (const auto& [centre, strip_slope] : logarithmic_slopes(concentration, strip, 0, progress)) {
        mw_app[centre] = to_single(std::max(strip_slope, 0.0) / reduced_factor, "Mw,app");
    }
    return mw_app;
}

std::vector<float> compute_sliding_mz_app(const Profile& mw_app, Strip strip, double reduced_factor,
                                          std::size_t first_centre, const StripProgress& progress) {
    // Mw,app is a slope of at least 0 divided by the reduced factor, so a value below 0 means that
    // the factor is negative.
    if (const float lowest = std::ranges::min(mw_app.value); lowest < 0) {
        fail("Mz,app needs the logarithm of Mw,app, which is negative (" + message_number(lowest) +
             "): VBAR times the solvent density is above 1");
    }
    std::vector<float> mz_app(mw_app.point_count());
    for (const auto& [centre, strip_slope] : logarithmic_slopes(mw_app, strip, first_centre, progress)) {
        // The sum is limited, not the slope: a falling Mw,app may lower the result, but not below
        // 0.
        mz_app[centre] =
            to_single(std::max(mw_app.value[centre] + strip_slope / reduced_factor, 0.0), "Mz,app");
    }
    return mz_app;
}

DerivedAverages compute_my2_and_m_pred(std::span<const float> mw_app, std::span<const float> mz_app) {
    DerivedAverages derived{std::vector<float>(mw_app.size()), std::vector<float>(mw_app.size())};
    for (std::size_t i = 0; i < mw_app.size(); ++i) {
        const double mw = mw_app[i];
        const double mz = mz_app[i];
        // Leaves both results at 0 where Mz,app is 0, and so avoids the division. For Mw = 100000
        // and Mz = 120000, My2 is about 83333 and Mpred the root of 100000 x 60000, about 77460.
        // Once Mz exceeds 1.5 Mw the root would be of a negative number, and Mpred becomes 0.
        if (mz > 0) {
            derived.my2_app[i] = to_single(mw * mw / mz, "My2");
            derived.m_pred[i] = to_single(std::sqrt(std::max(mw * (3 * mw - 2 * mz), 0.0)), "Mpred");
        }
    }
    return derived;
}
