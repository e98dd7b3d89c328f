/*
 * Checks polynomial fits against functions whose values and slopes are known beforehand. evenly
 * supplies the abscissas and values_of the ordinates; fit_polynomial turns them into a PolyFit,
 * which polynomial_value and polynomial_slope then evaluate. The fit is empty when the points do
 * not determine it, so the tests unwrap it before use.
 */
#include "common/fit.h"

#include <cmath>

#include "tests/support/harness.h"

namespace {

using Values = std::vector<double>;

// Rounds the points to single precision. The count must be at least 2, since a count of 1 divides
// 0 by 0.
Values evenly(double first, double last, int count) {
    Values x;
    for (int i = 0; i < count; ++i) {
        x.push_back(static_cast<float>(first + (last - first) * i / (count - 1)));
    }
    return x;
}

Values values_of(const Values& x, auto function) {
    Values y(x.size());
    std::ranges::transform(x, y.begin(), function);
    return y;
}

// A Chebyshev polynomial swings between -1 and 1 with every one of its powers, so none can be lost unseen.
TEST(Fit, RecoversEveryDegreeFromSinglePrecisionData) {
    for (const Values& x : {evenly(6.9, 7.15, 240), evenly(48.9, 49.3, 49)}) {
        const double half_width = (x.back() - x.front()) / 2;
        // Maps the range onto -1 to 1 and takes the arc cosine, so that cos(degree * angle) is the
        // Chebyshev polynomial of that degree.
        const auto angle = [&](double at) { return std::acos((at - x.front()) / half_width - 1); };
        for (int degree = 0; degree <= MAX_FIT_DEGREE; ++degree) {
            const auto truth = [&](double at) { return std::cos(degree * angle(at)); };
            const PolyFit fit =
                fit_polynomial(x, values_of(x, [&](double at) { return static_cast<float>(truth(at)); }),
                               degree)
                    .value();
            for (const double at : x) {
                // The tolerance is about 2^-24, the spacing of single precision numbers just below
                // 1, so the fit may add hardly more than the rounding of its data.
                ASSERT_NEAR(polynomial_value(fit, at), truth(at), 6e-8) << "degree " << degree;
            }
            // A point inside the range, because the slope formula divides by sin(angle), which is
            // 0 at both ends. The factor half_width converts the slope to the scaled variable.
            const double at = x[x.size() / 3];
            EXPECT_NEAR(polynomial_slope(fit, at) * half_width,
                        degree * std::sin(degree * angle(at)) / std::sin(angle(at)), 1e-6);
        }
    }
}

// NIST's Wampler1: each certified coefficient of 1, x ... x^5 is 1.
TEST(Fit, MeetsTheCertifiedValuesOfWampler1) {
    const Values x = evenly(0, 20, 21);
    const PolyFit fit =
        fit_polynomial(
            x, values_of(x, [](double v) { return 1 + v * (1 + v * (1 + v * (1 + v * (1 + v)))); }), 5)
            .value();
    Values powers_of_x;  // lowest first, by Horner's rule on whole polynomials
    // The coefficients come highest power first, in t = (x - centre) / half_width. Each round
    // multiplies the polynomial so far by t and adds the next one: a, then b, gives b - a * centre
    // / half_width and a / half_width.
    for (const double coefficient : fit.coeff) {
        Values next(powers_of_x.size() + 1);
        next[0] = coefficient;
        for (std::size_t k = 0; k < powers_of_x.size(); ++k) {
            next[k] -= powers_of_x[k] * fit.centre / fit.half_width;
            next[k + 1] += powers_of_x[k] / fit.half_width;
        }
        powers_of_x = next;
    }
    EXPECT_THAT(powers_of_x, Pointwise(testing::DoubleNear(1e-8), Values(6, 1)));
}

TEST(Fit, IsLeastSquares) {
    // The mean of y is 8 / 4 = 2. The deviations of x from 1.5 give a slope of 7 / 5.
    const Values x = {0, 1, 2, 3};
    const Values y = {1, 0, 2, 5};
    EXPECT_DOUBLE_EQ(polynomial_value(*fit_polynomial(x, y, 0), 9), 2);
    EXPECT_NEAR(polynomial_slope(*fit_polynomial(x, y, 1), 9), 7.0 / 5, 1e-14);
    EXPECT_EQ(polynomial_slope(*fit_polynomial(Values{0.1, 0.2, 0.7}, Values(3, 0.3), 1), 0), 0);
}

TEST(Fit, PassesThroughAsManyRoughPointsAsItHasCoefficients) {
    const Values x = evenly(6.9, 7.0, 16);
    // The phase advances by roughly 900 radians from one point to the next, so neighbouring values
    // are unrelated and degree 15 must use all 16 coefficients.
    const Values y = values_of(x, [](double at) { return std::sin(1e4 * at * at); });
    const PolyFit fit = fit_polynomial(x, y, 15).value();
    EXPECT_THAT(values_of(x, [&](double at) { return polynomial_value(fit, at); }),
                Pointwise(testing::DoubleNear(1e-7), y));
}

// Double precision alone gets such fits wrong in the first digit.
TEST(Fit, BridgesRangesThatLieFarApart) {
    Values x = evenly(6.9, 7.15, 240);
    // Keeps the first 60 and the last 10 points. Of the places checked below, 7.05 lies in the gap
    // and 6.89 just before the first point.
    x.erase(x.begin() + 60, x.end() - 10);
    const auto truth = [](double at) { return std::exp(8 * (at - 7)); };
    const PolyFit fit = fit_polynomial(x, values_of(x, truth), 15).value();
    for (const double at : {6.89, 6.95, 7.05, 7.145}) {
        EXPECT_NEAR(polynomial_value(fit, at), truth(at), 1e-7);
    }
}

TEST(Fit, SaysWhenThePointsDoNotDetermineIt) {
    EXPECT_FALSE(fit_polynomial({}, {}, 0));
    EXPECT_FALSE(fit_polynomial(evenly(0, 1, 40), Values(40), MAX_FIT_DEGREE + 1));
    // Four points but two distinct abscissas, too few for the three coefficients of degree 2. A
    // repeated abscissa is no obstacle in itself: the last case asks for a constant and gets it.
    EXPECT_FALSE(fit_polynomial(Values{7, 7.1, 7, 7.1}, Values{1, 2, 3, 4}, 2));
    EXPECT_FALSE(fit_polynomial(Values{1, 2, 3}, Values{1, NAN, 3}, 1));
    EXPECT_FALSE(fit_polynomial(Values{0, 1e-13, 1}, Values{1, 2, 3}, 2));
    EXPECT_TRUE(fit_polynomial(Values{7, 7}, Values{1, 2}, 0));
}

}  // namespace
