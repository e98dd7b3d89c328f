#include "common/fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::size_t MAX_FIT_ORDER = MAX_FIT_DEGREE + 1;

// IEEE quadruple precision, under the name it has on this processor.
#ifdef __SIZEOF_FLOAT128__
using Quad = __float128;
#else
using Quad = long double;
#endif

// The smallest share of its size that a pivot may keep in the elimination. Below it, rounding would
// reach the digits that a result shows.
constexpr double DOUBLE_PIVOT_LIMIT = 1e-4;
constexpr double QUAD_PIVOT_LIMIT = 1e-22;

// One row per coefficient; the element behind the last coefficient is the right-hand side.
template <typename Real>
using Equations = std::vector<std::array<Real, MAX_FIT_ORDER + 1>>;

double scaled(const PolyFit& fit, double x) {
    return (x - fit.centre) / fit.half_width;
}

bool has_distinct_values(std::span<const double> values, std::size_t wanted) {
    std::vector<double> seen;
    for (std::size_t i = 0; i < values.size() && seen.size() < wanted; ++i) {
        if (std::ranges::find(seen, values[i]) == seen.end()) {
            seen.push_back(values[i]);
        }
    }
    return seen.size() == wanted;
}

// For y less its first value, so that level data get a slope of exactly 0.
template <typename Real>
Equations<Real> normal_equations(const PolyFit& fit, std::span<const double> x, std::span<const double> y,
                                 auto degree) {
    std::array<Real, 2 * MAX_FIT_ORDER> power_sums{};
    std::array<Real, MAX_FIT_ORDER> y_sums{};
    for (std::size_t i = 0; i < x.size(); ++i) {
        const Real t = scaled(fit, x[i]);
        const Real rise = y[i] - y[0];
        Real power = 1;
        for (std::size_t exponent = 0; exponent <= degree; ++exponent) {
            const Real square = power * power;
            power_sums[2 * exponent] += square;
            power_sums[2 * exponent + 1] += square * t;
            y_sums[exponent] += power * rise;
            power *= t;
        }
    }

    Equations<Real> matrix(degree + 1);
    for (std::size_t row = 0; row <= degree; ++row) {
        for (std::size_t column = 0; column <= degree; ++column) {
            matrix[row][column] = power_sums[2 * degree - row - column];
        }
        matrix[row][degree + 1] = y_sums[degree - row];
    }
    return matrix;
}

// Gauss elimination; normal equations are positive definite and need no pivoting. Returns no
// coefficients when a pivot falls below the limit.
template <typename Real>
std::vector<double> solve_fit_equations(const Equations<Real>& equations, double pivot_limit) {
    const std::size_t order = equations.size();
    Equations<Real> matrix = equations;
    for (std::size_t k = 0; k < order; ++k) {
        if (matrix[k][k] <= pivot_limit * equations[k][k]) {
            return {};
        }
        for (std::size_t row = k + 1; row < order; ++row) {
            const Real factor = matrix[row][k] / matrix[k][k];
            for (std::size_t column = k; column <= order; ++column) {
                matrix[row][column] -= factor * matrix[k][column];
            }
        }
    }
    std::vector<double> coeff(order);
    for (std::size_t row = order; row-- > 0;) {
        const Real coefficient = matrix[row][order] / matrix[row][row];
        for (std::size_t above = 0; above < row; ++above) {
            matrix[above][order] -= coefficient * matrix[above][row];
        }
        coeff[row] = static_cast<double>(coefficient);
    }
    return coeff;
}

}  // namespace

std::optional<PolyFit> fit_polynomial(std::span<const double> x, std::span<const double> y, int degree) {
    const std::size_t order = degree + 1;
    if (degree < 0 || degree > MAX_FIT_DEGREE || !has_distinct_values(x, order)) {
        return std::nullopt;
    }
    const auto [lowest, highest] = std::ranges::minmax(x);
    PolyFit fit{.centre = (lowest + highest) / 2,
                .half_width = highest > lowest ? (highest - lowest) / 2 : 1};
    // Lines are fitted by the thousand, and much faster with a degree that the compiler knows.
    const Equations<double> equations =
        degree == 1 ? normal_equations<double>(fit, x, y, std::integral_constant<std::size_t, 1>{})
                    : normal_equations<double>(fit, x, y, order - 1);
    fit.coeff = solve_fit_equations(equations, DOUBLE_PIVOT_LIMIT);
    if (fit.coeff.empty()) {
        // A high degree, or ranges that lie far apart. Quadruple precision is too slow for every strip.
        fit.coeff = solve_fit_equations(normal_equations<Quad>(fit, x, y, order - 1), QUAD_PIVOT_LIMIT);
    }
    if (fit.coeff.empty() ||
        !std::ranges::all_of(fit.coeff, [](double value) { return std::isfinite(value); })) {
        return std::nullopt;
    }
    fit.coeff.back() += y[0];
    return fit;
}

double polynomial_value(const PolyFit& fit, double x) {
    const double t = scaled(fit, x);
    double value = 0;
    for (const double coefficient : fit.coeff) {
        value = value * t + coefficient;
    }
    return value;
}

double polynomial_slope(const PolyFit& fit, double x) {
    const double t = scaled(fit, x);
    double value = 0;
    double slope = 0;
    for (const double coefficient : fit.coeff) {
        slope = slope * t + value;
        value = value * t + coefficient;
    }
    return slope / fit.half_width;
}
