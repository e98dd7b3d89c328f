/*
 * Checks the KELMO function and the averages derived from it against values worked out by hand.
 * The run parameters make the factor K equal to 1e-5, so expected results are plain quotients
 * times 1e5. The profiles have few points, mostly evenly spaced in r^2, so that fitted slopes can
 * be read off directly.
 */
#include <cmath>

#include "kelmo/averages.h"
#include "kelmo/kelmo_function.h"
#include "tests/support/harness.h"

namespace {

using Floats = std::vector<float>;

// K is 1e-5 at this speed, temperature and buoyancy: 1000^2 x 0.49884 / (300 x 166280000).
const RunParameters RUN{.rotor_speed = 9549.297F,
                        .vbar = 0.50116F,
                        .solvent_density = 1,
                        .temperature_k = 300,
                        .meniscus_radius = 5.9F,
                        .cell_bottom = 6.2F};

TEST(KelmoFunction, OfAbsorbancesByHand) {
    // The integrals are 0, 0.091 and 0.245.
    const KelmoFunction kelmo =
        compute_kelmo_function_of_absorbance({{6, 6.1F, 6.2F}, {0.5F, 0.6F, 0.7F}}, 0.4F, RUN);
    // The denominator is K times twice the integral of r (A - 0.4) plus 0.4 (r^2 - 5.9^2). At 6.1
    // it is 0.182 + 0.96 = 1.142, so 0.2 / 1.142e-5 = 17513. The first entry repeats the second,
    // as its own quotient would be about 21008.
    EXPECT_THAT(kelmo.series, Pointwise(FloatNear(1), {17513, 17513, 15448}));
    EXPECT_THAT(kelmo.xsi, Pointwise(FloatNear(1e-4F), {0.0, 0.4959, 1.0}));
    // The first two radii coincide and the meniscus value is 0, so the denominators vanish and 0
    // is stored instead of a quotient.
    EXPECT_THAT(compute_kelmo_function_of_absorbance({{6, 6, 6.2F}, {1, 2, 3}}, 0, RUN).series,
                ElementsAre(0, 0, testing::Gt(0)));
}

TEST(KelmoFunction, OfFringesByHand) {
    // The integrals are 0.3, 1.21 and 3.06; with Fm = -3 the last denominator is -1.2 K.
    const KelmoFunction kelmo = compute_kelmo_function_of_fringes({{6, 6.1F, 6.2F}, {1, 2, 4}}, -3, RUN);
    // Here Fm is multiplied by r^2 - 6^2, counted from the first point: at 6.1 the denominator is
    // 2.42 - 3 * 1.21 = -1.21.
    EXPECT_THAT(kelmo.kelmo_value, Pointwise(FloatNear(20), {1e5 / 0.6, -2e5 / 1.21, -4e5 / 1.2}));
    // Negative values become 0 in the series, and the positive first one is lost too because it
    // takes over the second.
    EXPECT_THAT(kelmo.series, ElementsAre(0, 0, 0));
    EXPECT_THAT(kelmo.xsi, Pointwise(FloatNear(1e-5F), {1.19 / 3.63, 2.4 / 3.63, 1.0}));
}

// Seven points with r^2 = 1 ... 7.
Profile profile_of(auto logarithm) {
    Profile profile;
    for (int square = 1; square <= 7; ++square) {
        profile.add_point(std::sqrt(static_cast<float>(square)),
                          static_cast<float>(std::exp(logarithm(square))));
    }
    return profile;
}

void no_progress(float /*percent*/) {}

TEST(Averages, MwIsTheSlopeAtTheCentreForEveryDegree) {
    // ln c = (u - 4)^3 + (u - 4) has the slopes 4, 1, 4; at u = 4 the concentration is exactly 1.
    const Profile cubic = profile_of([](double u) { return std::pow(u - 4, 3) + u - 4; });
    for (const int degree : {3, 4}) {
        // Five points are needed, so two at each end stay 0. Dividing the slopes 4, 1, 4 by the
        // factor 0.5 gives 8, 2, 8.
        EXPECT_THAT(compute_sliding_mw_app(cubic, {degree, 2}, 0.5, no_progress),
                    Pointwise(FloatNear(1e-3F), {0, 0, 8, 2, 8, 0, 0}));
    }
    // A falling concentration would give a negative mass, which is set to 0.
    EXPECT_EQ(compute_sliding_mw_app(profile_of([](double u) { return -u; }), {1, 1}, 1, no_progress),
              Floats(7));
    EXPECT_EQ(compute_sliding_mw_app({Floats(3, 7), {1, 2, 3}}, {1, 1}, 1, no_progress), Floats(3))
        << "undetermined";
}

TEST(Averages, MzFallsBackToMwWhereAStripMeetsAZero) {
    Profile mw_app{profile_of([](double) { return 0; }).radius, {1, 2, 4, 8, 16, 32, 0}};
    const double k = std::log(2);
    // Mz is Mw plus the slope of ln Mw over k. Doubling per step has the slope ln 2, so 1 is
    // added: 4 becomes 5. The strip around 32 meets the zero and keeps Mw, and the 2 leaves the
    // first two points out.
    EXPECT_THAT(compute_sliding_mz_app(mw_app, {1, 1}, k, 2, no_progress),
                Pointwise(FloatNear(1e-4F), {0, 0, 5, 9, 17, 32, 0}));
    mw_app.value = {64, 32, 16, 8, 4, 2, 1};
    // The slope is now -ln 2 and k ten times smaller, so 10 is subtracted: 22, 6, then 0 where the
    // result would be negative.
    EXPECT_THAT(compute_sliding_mz_app(mw_app, {1, 1}, k / 10, 0, no_progress),
                Pointwise(FloatNear(1e-3F), {0, 22, 6, 0, 0, 0, 0}));
    mw_app.value[3] = -8;
    EXPECT_THAT(failure_of([&] {
                    compute_sliding_mz_app(mw_app, {1, 1}, -k, 0, no_progress);
                }),
                HasSubstr("negative (-8)"));
}

TEST(Averages, My2AndMpred) {
    const DerivedAverages derived = compute_my2_and_m_pred(Floats{8, 8, 8}, Floats{0, 10, 16});
    // 8^2 / 10 is 6.4 and 8 * (24 - 20) is 32. An Mz of 16 makes the radicand negative and gives
    // 0, as does an Mz of 0.
    EXPECT_THAT(derived.my2_app, ElementsAre(0, 6.4F, 4));
    EXPECT_THAT(derived.m_pred, ElementsAre(0, std::sqrt(32.0F), 0));
}

}  // namespace
