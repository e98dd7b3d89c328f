/*
 * Computes the figures behind the VEK plots: the series to be fitted, and the distribution that
 * follows from the fit's intercept and is then subtracted from the total. Exponentials and
 * quotients are taken in double, and the results are checked as they are narrowed to single
 * precision, through Vek or to_single. A value that fails in Vek ends the computation, so no
 * partial series is returned.
 */
#include "vek/vek_function.h"

#include <cmath>

#include "common/numbers.h"
#include "kelmo/steps/physics.h"
#include "platform/failure.h"

namespace {

// The VEK function of one species about one reference radius.
struct Vek {
    Species species;
    float reference_radius = 0;

    double operator()(float radius) const {
        const double value =
            std::exp(species.molar_mass * squared_span(radius, reference_radius) * species.reduced_factor);
        // A value that rounds to 0 in single precision would become a zero divisor in
        // compute_vek_series.
        if (stored(value) == 0) {
            fail_as("underflows to 0");
        }
        return value;
    }

    // The function's value, or a product or quotient with it, in single precision.
    float stored(double value) const {
        if (!fits_single(value)) {
            fail_as("overflows single precision");
        }
        return static_cast<float>(value);
    }

    [[noreturn]] void fail_as(const std::string& fault) const {
        fail("A VEK value " + fault + " for the molar mass " + message_number(species.molar_mass) +
             " and the reference radius " + message_number(reference_radius) + " cm");
    }
};

}  // namespace

// Scans down from the end, so it relies on ascending radii, and of equal radii it returns the
// last. An empty span or a typed radius below the first gives nullopt.
std::optional<std::size_t> find_reference_point(std::span<const float> radius, float typed_radius) {
    for (std::size_t i = radius.size(); i-- > 0;) {
        if (radius[i] <= typed_radius) {
            return i;
        }
    }
    return std::nullopt;
}

PlotSeries compute_vek_series(const Profile& concentration, const SpeciesPair& species,
                              float reference_radius) {
    const Vek resolved{species.resolved, reference_radius};
    const Vek next{species.next, reference_radius};
    PlotSeries series;
    for (std::size_t i = 0; i < concentration.point_count(); ++i) {
        // With VEK values of 2 and 4 and a concentration of 0.6, the point is x = 4 / 2 = 2 and y
        // = 0.6 / 2 = 0.3.
        const double divisor = resolved.stored(resolved(concentration.radius[i]));
        series.x.push_back(next.stored(next(concentration.radius[i]) / divisor));
        series.y.push_back(resolved.stored(concentration.value[i] / divisor));
    }
    return series;
}

std::vector<float> compute_distribution(std::span<const float> radius, const Species& species,
                                        float reference_radius, float intercept) {
    const Vek vek{species, reference_radius};
    std::vector<float> distribution;
    for (const float at : radius) {
        distribution.push_back(vek.stored(intercept * vek(at)));
    }
    return distribution;
}

Profile subtract_distribution(Profile total, std::span<const float> distribution) {
    for (std::size_t i = 0; i < total.point_count(); ++i) {
        // The distribution needs a value for each point of the total. No floor is applied, so 0.2
        // less 0.3 stays at about -0.1.
        total.value[i] = to_single(double{total.value[i]} - distribution[i], "The revised distribution");
    }
    return total;
}
