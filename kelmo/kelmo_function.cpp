/*
 * Computes the KELMO function of a profile: at each point, the rise in concentration over the
 * meniscus, divided by the reduced factor and a running integral. The two public functions share
 * the quotient and the reduced radii, but differ in what they take as the meniscus value and in
 * how they treat negative results. Both give the curve meant for plots and fits as series, next to
 * kelmo_value.
 */
#include "kelmo/kelmo_function.h"

#include <algorithm>

#include "common/numbers.h"
#include "kelmo/steps/physics.h"
#include "platform/failure.h"

namespace {

double solute_reduced_factor(const RunParameters& run) {
    // Compared in the precision in which the two were typed: 0.8 x 1.25 is 1 there, but not in a double.
    if (run.vbar * run.solvent_density == 1) {
        fail("The reduced factor is 0: VBAR " + message_number(run.vbar) + " times the solvent density " +
             message_number(run.solvent_density) + " is 1");
    }
    return compute_reduced_factor(run, run.vbar);
}

// Scales the squared distance from the reference by the span, so that a point at the reference
// gets 0.
std::vector<float> reduced_radii(const Profile& profile, float reference, double span) {
    std::vector<float> xsi;
    for (const float radius : profile.radius) {
        xsi.push_back(to_single(squared_span(radius, reference) / span, "Xsi"));
    }
    return xsi;
}

// The form that both optics share: excess / (K (at_meniscus x span + 2 x integral)).
float kelmo_quotient(double excess, float at_meniscus, double span, double integral, double reduced_factor) {
    // With K = 2, a meniscus value of 0.2, a span of 1 and an integral of 0.15, the denominator is
    // 2 x (0.2 + 0.3) = 1. It is 0 where span and integral both vanish, and the result is then set
    // to 0.
    const double denominator = reduced_factor * (at_meniscus * span + 2 * integral);
    return denominator == 0 ? 0 : to_single(excess / denominator, "A KELMO value");
}

}  // namespace

KelmoFunction compute_kelmo_function_of_absorbance(const Profile& absorbance, float meniscus_absorbance,
                                                   const RunParameters& run) {
    KelmoFunction kelmo{
        .reduced_factor = solute_reduced_factor(run),
        .xsi = reduced_radii(absorbance, absorbance.radius.front(), span_from_first_radius(absorbance, run)),
        .kelmo_value = std::vector<float>(absorbance.point_count())};

    const std::vector<double> kelmo_integral = running_integral(absorbance, 0, meniscus_absorbance);
    // Starts at 1; the first point takes over the value of its neighbour below. The profile
    // therefore needs at least two points.
    for (std::size_t i = 1; i < absorbance.point_count(); ++i) {
        kelmo.kelmo_value[i] = kelmo_quotient(
            double{absorbance.value[i]} - meniscus_absorbance, meniscus_absorbance,
            squared_span(absorbance.radius[i], run.meniscus_radius), kelmo_integral[i], kelmo.reduced_factor);
    }
    kelmo.kelmo_value[0] = kelmo.kelmo_value[1];
    // Negative values stay in this series, unlike in that of the fringes.
    kelmo.series = kelmo.kelmo_value;
    return kelmo;
}

KelmoFunction compute_kelmo_function_of_fringes(const Profile& fringe, float fm_value,
                                                const RunParameters& run) {
    KelmoFunction kelmo{.reduced_factor = to_single(solute_reduced_factor(run), "The reduced factor"),
                        .xsi = reduced_radii(fringe, run.meniscus_radius, span_from_meniscus(run))};
    // The product of VBAR and density has been checked already, so a 0 here comes from the rotor
    // speed, or from rounding a tiny factor to single precision.
    if (kelmo.reduced_factor == 0) {
        fail("The reduced factor is 0 at a rotor speed of " + message_number(run.rotor_speed) + " RPM");
    }

    const std::vector<double> kelmo_integral = running_integral(fringe, leading_integral(fringe));
    for (std::size_t i = 0; i < fringe.point_count(); ++i) {
        // The fringe value is itself the excess over the meniscus, with Fm as the meniscus value,
        // so nothing is subtracted.
        const float value =
            kelmo_quotient(fringe.value[i], fm_value, squared_span(fringe.radius[i], fringe.radius[0]),
                           kelmo_integral[i], kelmo.reduced_factor);
        kelmo.kelmo_value.push_back(value);
        // Only the series is cut off at 0; kelmo_value keeps its sign for the result table.
        kelmo.series.push_back(std::max(value, 0.0F));
    }
    // The first value depends on the radial step alone and says nothing about the solute.
    kelmo.series[0] = kelmo.series[1];
    return kelmo;
}
