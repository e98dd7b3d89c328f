// Polynomial least-squares fit.
#pragma once

#include <optional>
#include <span>
#include <vector>

inline constexpr int MAX_FIT_DEGREE = 15;

// A polynomial in t = (x - centre) / half_width, which runs from -1 to 1 over the fitted points.
// Powers of x itself, with radii near 7 cm that differ in the second decimal, would cancel every digit.
struct PolyFit {
    double centre = 0;
    double half_width = 1;
    std::vector<double> coeff;  // highest power first
};

// The degree is 0 to MAX_FIT_DEGREE. Nothing comes back when the points do not determine the polynomial:
// they have fewer distinct x than degree + 1, or so nearly so that rounding decides, or a y is not finite.
std::optional<PolyFit> fit_polynomial(std::span<const double> x, std::span<const double> y, int degree);

double polynomial_value(const PolyFit& fit, double x);
double polynomial_slope(const PolyFit& fit, double x);
