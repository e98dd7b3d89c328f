/*
 * Turns the parameters of a centrifuge run and a radial profile into the constants and integrals
 * of the analysis. Both column spans pass through one check for 0, so a caller can divide by them.
 * For the loading concentration, the leading integral becomes the start of the running one, whose
 * last entry is doubled and divided by a span. Radii and values are stored in single precision,
 * and the sums and products are formed in double.
 */
#include "kelmo/steps/physics.h"

#include "common/numbers.h"
#include "platform/failure.h"

namespace {

constexpr double TWO_PI = 6.2831853;
constexpr double TWO_GAS_CONSTANT = 166280000.0;  // erg/(mol K)

double column_span(float cell_bottom, float reference, std::string_view reference_name) {
    const double span = squared_span(cell_bottom, reference);
    // The span serves as a divisor later on. Checking it here lets the message name the radius
    // that coincides with the cell bottom.
    if (span == 0) {
        fail("The cell bottom " + message_number(cell_bottom) + " cm equals the " +
             std::string(reference_name));
    }
    return span;
}

}  // namespace

double compute_reduced_factor(const RunParameters& run, float vbar) {
    // The absolute temperature is a divisor in the result, so this test has to come first.
    if (run.temperature_k <= 0) {
        fail("The temperature " + message_number(run.temperature_celsius()) + " °C is not above 0 K");
    }
    // In rad/s, rounded to single precision before it is squared: 60000 RPM gives 60000 x
    // 6.2831853 / 60 = 6283.1853.
    const double angular_velocity = static_cast<float>(run.rotor_speed * TWO_PI / 60);
    if (angular_velocity == 0) {
        fail("The reduced factor is 0: the rotor speed is " + message_number(run.rotor_speed) + " RPM");
    }
    const double buoyancy = 1 - double{vbar} * run.solvent_density;
    return buoyancy * (angular_velocity * angular_velocity) / (run.temperature_k * TWO_GAS_CONSTANT);
}

double squared_span(float radius, float reference) {
    return double{radius} * radius - double{reference} * reference;
}

double span_from_meniscus(const RunParameters& run) {
    return column_span(run.cell_bottom, run.meniscus_radius, "meniscus radius");
}

double span_from_first_radius(const Profile& profile, const RunParameters& run) {
    return column_span(run.cell_bottom, profile.radius.front(), "first radius of the data");
}

// Needs two points. Radii 6.0 and 6.1 with a first value of 0.5 give 0.1 x 0.5 x 6.0 / 2 = 0.15.
double leading_integral(const Profile& profile) {
    return (double{profile.radius[1]} - profile.radius[0]) * profile.value[0] * profile.radius[0] / 2;
}

std::vector<double> running_integral(const Profile& profile, double start, float offset) {
    const auto integrand = [&](std::size_t i) {
        return (double{profile.value[i]} - offset) * profile.radius[i];
    };
    std::vector<double> integral = {start};
    // Entry i belongs to radius i, and entry 0 is the start value. Two points of value 1 at radii
    // 6 and 7 add (7 + 6) x 1 / 2 = 6.5.
    for (std::size_t i = 1; i < profile.point_count(); ++i) {
        const double width = double{profile.radius[i]} - profile.radius[i - 1];
        integral.push_back(integral.back() + (integrand(i) + integrand(i - 1)) * width / 2);
    }
    return integral;
}

float compute_loading_concentration(const Profile& concentration, double span) {
    const double integral = running_integral(concentration, leading_integral(concentration)).back();
    return to_single(2 * integral / span, "The loading concentration");
}
