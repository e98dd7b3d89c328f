#include "common/fit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::size_t MAX_FIT_ORDER = MAX_FIT_DEGREE + 1;

// Above this order the normal equations lose digits that fitting the residuals again wins back.
constexpr std::size_t WELL_CONDITIONED_ORDER = 4;
constexpr int REFINED_ROUNDS = 4;

// One row per coefficient; the element behind the last coefficient is the right-hand side.
using Equations = std::vector<std::array<double, MAX_FIT_ORDER + 1>>;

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

// The equations for the polynomial that best fits what `fit` leaves of y.
Equations normal_equations(const PolyFit& fit, std::span<const double> x, std::span<const double> y) {
    const std::size_t order = fit.coeff.size();
    std::array<double, 2 * MAX_FIT_ORDER> power_sums{};
    std::array<double, MAX_FIT_ORDER> residual_sums{};
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = scaled(fit, x[i]);
        const double residual = y[i] - polynomial_value(fit, x[i]);
        double power = 1;
        for (std::size_t exponent = 0; exponent < 2 * order - 1; ++exponent) {
            power_sums[exponent] += power;
            if (exponent < order) {
                residual_sums[exponent] += power * residual;
            }
            power *= t;
        }
    }

    const std::size_t degree = order - 1;
    Equations matrix(order);
    for (std::size_t row = 0; row < order; ++row) {
        for (std::size_t column = 0; column < order; ++column) {
            matrix[row][column] = power_sums[2 * degree - row - column];
        }
        matrix[row][order] = residual_sums[degree - row];
    }
    return matrix;
}

// Gauss elimination. Normal equations are positive definite, so they need no pivoting, and a pivot that
// is not positive shows that rounding has swallowed it.
std::optional<std::vector<double>> solve_fit_equations(Equations matrix) {
    const std::size_t order = matrix.size();
    for (std::size_t k = 0; k < order; ++k) {
        if (!(matrix[k][k] > 0)) {
            return std::nullopt;
        }
        for (std::size_t row = k + 1; row < order; ++row) {
            const double factor = matrix[row][k] / matrix[k][k];
            for (std::size_t column = k; column <= order; ++column) {
                matrix[row][column] -= factor * matrix[k][column];
            }
        }
    }
    std::vector<double> solution(order);
    for (std::size_t row = order; row-- > 0;) {
        solution[row] = matrix[row][order] / matrix[row][row];
        for (std::size_t above = 0; above < row; ++above) {
            matrix[above][order] -= solution[row] * matrix[above][row];
        }
    }
    return solution;
}

}  // namespace

std::optional<PolyFit> fit_polynomial(std::span<const double> x, std::span<const double> y, int degree) {
    const std::size_t order = degree + 1;
    if (degree < 0 || degree > MAX_FIT_DEGREE || !has_distinct_values(x, order)) {
        return std::nullopt;
    }
    const auto [lowest, highest] = std::ranges::minmax(x);
    PolyFit fit{.centre = (lowest + highest) / 2,
                .half_width = highest > lowest ? (highest - lowest) / 2 : 1,
                .coeff = std::vector<double>(order)};
    // Starting from the first y gives level data a slope of exactly 0.
    fit.coeff.back() = y[0];

    for (int round = order > WELL_CONDITIONED_ORDER ? REFINED_ROUNDS : 1; round > 0; --round) {
        const std::optional<std::vector<double>> correction =
            solve_fit_equations(normal_equations(fit, x, y));
        if (!correction) {
            return std::nullopt;
        }
        std::ranges::transform(fit.coeff, *correction, fit.coeff.begin(), std::plus{});
    }
    if (!std::ranges::all_of(fit.coeff, [](double coefficient) { return std::isfinite(coefficient); })) {
        return std::nullopt;
    }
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
