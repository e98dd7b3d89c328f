/*
 * Tests single steps of the kelmo code, from calculations on small hand-made profiles to short
 * dialogues. The calculation tests compare a returned profile or number with values worked out by
 * hand. The dialogue tests feed a string of keys to a step and then look at the text on the screen
 * or at what the step returns. The keys must follow the order in which the step asks its
 * questions.
 */
#include "kelmo/steps/marking.h"
#include "kelmo/steps/physics.h"
#include "kelmo/steps/report.h"
#include "tests/support/experiment.h"
#include "tests/support/harness.h"

namespace {

using Floats = std::vector<float>;
using StepsTest = SuiteTest;

TEST(Baseline, LeavesOnlyPositiveValues) {
    const Floats radius(6);
    // Less 1 the values are -1, 0, 2, -0.5, 0 and 4. The four that are not positive, zero
    // included, are expected as 2.
    EXPECT_THAT(subtract_baseline({radius, {0, 1, 3, 0.5, 1, 5}}, 1).value, ElementsAre(2, 2, 2, 2, 2, 4));
    EXPECT_THAT(failure_of([&] {
                    subtract_baseline({radius, Floats(6, 1)}, 1);
                }),
                HasSubstr("lies above all data"));
}

TEST(Thinning, KeepsThePointsWithEvenNumbers) {
    const Floats numbers = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Nine points are more than 8, so 2, 4, 6 and 8 stay; four are not more than 4. With limits 6
    // and 3 a second halving leaves 4 and 8.
    EXPECT_THAT(thin_profile({numbers, numbers}, std::vector<std::size_t>{8, 4}).radius,
                ElementsAre(2, 4, 6, 8));
    EXPECT_THAT(thin_profile({numbers, numbers}, std::vector<std::size_t>{6, 3}).value, ElementsAre(4, 8));
}

TEST(Interpolation, GivesFourNLessSixPointsInOrderEvenForUnevenSteps) {
    // First pass: 0 1 2 10 18; second pass: 5 and 9.5. Each value is its radius less 20.
    const Profile dense = interpolate_data({{0, 2, 18}, {-20, -18, -2}});
    // 5 lies midway between 0 and 10, and 9.5 between 1 and 18. Both are sorted in before 10, and
    // the last radius, 18, is left out, which gives 4 x 3 - 6 = 6 points.
    EXPECT_THAT(dense.radius, ElementsAre(0, 1, 2, 5, 9.5, 10));
    EXPECT_THAT(dense.value, ElementsAre(-20, -19, -18, -15, -10.5, -10));
}

TEST(LoadingConcentration, IsTheIntegralOverTheColumn) {
    // 0.1 x 1 x 6 / 2 + (2 x 6.1 + 1 x 6) x 0.1 / 2 = 1.21
    const double span = span_from_meniscus({.meniscus_radius = 5.9F, .cell_bottom = 7.2F});
    // The first term is a triangle that rises from zero at the meniscus, 5.9, to the first point;
    // the second is the trapezoid between the two points. The expected value is 2.42 / 17.03,
    // about 0.142.
    EXPECT_NEAR(compute_loading_concentration({{6, 6.1F}, {1, 2}}, span), 2 * 1.21 / (51.84 - 34.81), 1e-6);
}

TEST(Marking, TakesTheStartOfARangeButNotItsEnd) {
    const PlotSeries series{{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}};
    const PlotWindow window{0, 580, 0, 1};  // a mark at column c is x = c - 49
    // The columns stand for x = 1 and x = 3, so the points at 1 and 2 are taken.
    EXPECT_THAT(select_marked_points({50, 52}, window, series).y, ElementsAre(6, 7));
    // The ranges are 2 to 5 and 0 to 3. The result is sorted by x, and the point at 2, which lies
    // in both, comes twice.
    EXPECT_THAT(select_marked_points({51, 54, 49, 52}, window, series).x, ElementsAre(0, 1, 2, 2, 3, 4));
    // A range whose end lies before its start holds no point, and the third mark has no partner.
    EXPECT_THAT(select_marked_points({52, 50, 49}, window, series).x, IsEmpty());
}

TEST_F(StepsTest, AnUndeterminedFitIsMarkedAgain) {
    const auto fit = [&] {
        const PolyFit line = mark_and_fit(
            {{0, 1, 2}, {1, 3, 5}},
            [] {
                return PlotWindow{0, 580, 0, 1};
            },
            dialogue);
        // The points lie on y = 2x + 1, which gives 21 at x = 10.
        EXPECT_DOUBLE_EQ(polynomial_value(line, 10), 21);
    };
    // Columns 49 and 51 take in x = 0 and 1 but not 2. The degrees 16, -1 and 1.5 are refused; 2
    // is accepted but would need three points.
    const std::string too_few = mark_keys({49, 51}) + "16\n-1\n1.5\n2\n";
    show(too_few, fit);
    EXPECT_TRUE(shows({9, 1}, "Please input the degree of the polynomial fit (<16)? 2"));
    EXPECT_TRUE(shows({12, 1}, "The calculation might last some time", COLOR_YELLOW));
    EXPECT_TRUE(shows({14, 1}, "The marked points are too few for that degree", COLOR_LIGHT_RED));
    complete(too_few + "." + mark_keys({49, 51}) + "1\n", fit);
}

TEST_F(StepsTest, ThePrinterChoiceTakesOOrNothing) {
    complete("0\nyes\no\n", [] { EXPECT_TRUE(ask_printer_choice().printer_on); });
    // The two blanks after the o show that the rest of the refused "yes" was wiped out.
    EXPECT_TRUE(shows({14, 1}, "Your Choice <o> or <Enter> ? o  "));
    complete("\n", [] { EXPECT_FALSE(ask_printer_choice().printer_on); });
}

TEST(Report, ALineThatIsPastItsColumnGoesOnInTheNext) {
    EXPECT_EQ(tab_to("abc", 4), "abc");
    // Four characters already pass column 4, so the text goes on in a new line after three blanks.
    // The e then stands in column 4, and one blank leads to column 6.
    EXPECT_EQ(tab_to(tab_to("abcd", 4) + "e", 6), "abcd\r\n   e ");
}

}  // namespace
