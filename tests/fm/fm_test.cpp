/*
 * Runs the Fm evaluation with scripted keys on computed fringe files and compares the files,
 * screen and printed bytes it leaves with the exact solution. The tests of whole runs write the
 * scan first, then pass one key string that must match the order of the program's questions. The
 * remaining tests call the extension, the transform, the strips and the plots directly, with
 * numbers small enough to work out by hand.
 */
#include "fm/fm.h"

#include <cmath>
#include <sstream>

#include "fm/extended_file.h"
#include "fm/fm_plots.h"
#include "tests/support/experiment.h"
#include "tests/support/harness.h"

namespace {

using Floats = std::vector<float>;
using FmTest = SuiteTest;

const Solution SOLUTION = {{50000, 1.2}};
const std::string TO_FM_PLOT = FM_OPENING + FM_EXTENSION + "y\n.";
const std::string WHOLE_RUN = TO_FM_PLOT + FM_LINE + "n\ny\n" + PLOT + "n\n.";

// The pairs behind the two header lines.
PlotSeries read_extended(const std::string& file_name) {
    // The search for the second line feed starts just behind the first. A file with fewer than two
    // makes substr throw std::out_of_range, so a missing header cannot pass for an empty series.
    const std::string text = read_file(file_name);
    std::istringstream lines(text.substr(text.find('\n', text.find('\n') + 1)));
    PlotSeries series;
    // Reading stops at the first token that is not a number, and a last radius without a value is
    // dropped.
    for (float x = 0, y = 0; lines >> x >> y;) {
        series.x.push_back(x);
        series.y.push_back(y);
    }
    return series;
}

TEST_F(FmTest, TheRoadFromStartThroughFmToKelmint) {
    write_fringes(SOLUTION, 600, {6.92});  // extends to 653 points
    const std::string first = evaluate("start", "5\n" + WHOLE_RUN + "n\n");
    const double fm_value = number_after("J(a) = ", first);
    EXPECT_NEAR(fm_value, 1.2, 0.0012);
    EXPECT_EQ(count_of("\n", read_file("out.EXT")), 2 + 653);
    EXPECT_EQ(read_file("out.EXT"), read_file("out.IDJ"));
    // One species grows exponentially with r^2, so its mean over the cell is the logarithmic mean
    // (cb - ca) / ln(cb / ca), where ca is the 1.2 at the meniscus.
    const double at_bottom = total_concentration(SOLUTION, BOTTOM);
    EXPECT_NEAR(number_after("fringe units is : ", first), (at_bottom - 1.2) / std::log(at_bottom / 1.2),
                0.004);

    // The extended file and the Fm just found become the input of the second program, so an error
    // in either shows up in the molar mass.
    const std::string kelmint = "\n" + INTERFERENCE_PARAMETERS + "out.EXT\ny\nmass\ny\nn\n" +
                                std::to_string(fm_value) + "\n" + CELL_FIT + "y\nn\n";
    EXPECT_NEAR(number_after("Mw,app = ", evaluate("start", "5\n" + WHOLE_RUN + "y\n3\n" + kelmint + "n\n")),
                50000, 100);
}

// Nothing cancels here: the scan reaches neither end of the cell, and every value and fit is wrong at first.
TEST_F(FmTest, EveryResult) {
    write_fringes(SOLUTION, 221, INNER_SCAN);
    const std::string line_through_origin = "." + mark_keys({41, 631}) + PLOT + "y\n";
    evaluate("fm", "o\n" + CORRECTED_FM_PARAMETERS + FILE_KEYS + "y\n" + with_hard_copy(BAD_FIT) +
                       fit_keys(51, 301, 5) + "n\n" + PLOT + "y\n." + with_hard_copy(line_through_origin) +
                       FM_LINE + "n\nn\nn\n.");

    // The grid puts 21 points in front of the data, whose point 141 lies at 7.06 cm.
    const double grid_step = (INNER_SCAN.last - INNER_SCAN.first) / 221;
    const double j = fringes(SOLUTION, 7.06);
    const double span = span_between(MENISCUS, 7.06);
    // Subtracting 1.2 * span turns concentrations into fringes counted from the meniscus. The half
    // is there because the program integrates r J dr, which is half of J d(r^2).
    const double integral = (amount(SOLUTION, MENISCUS, 7.06) - 1.2 * span) / 2;
    expect_results(21 + 141,
                   {{"out.IDJ", 7.06, j}, {"out.EXT", 7.06, j}, {"out.IFM", integral / span, j / span}},
                   read_extended);
    // Grid point 1 is the meniscus itself, so point 21, the last before the data, lies 20 steps
    // further out. Its value comes from the fitted extension, not from the scan.
    const double on_grid = MENISCUS + 20 * grid_step;
    expect_results(21, {{"out.EXT", on_grid, fringes(SOLUTION, on_grid)}}, read_extended);

    const std::string bytes = printed();
    // Half a step of r J dr is step * r * J / 2, and doubling it for the r^2 scale leaves step * r
    // * J.
    const double lead_in = grid_step * MENISCUS * 1.2;  // the sum begins with half a step
    EXPECT_THAT(number_after("Fm = ", bytes), is_about(1.2));
    EXPECT_THAT(number_after("Jb = ", bytes), is_about(total_concentration(SOLUTION, INNER_SCAN.last)));
    // The amount ends at the last scanned point but is divided by the span of the whole cell, as
    // the program does it.
    EXPECT_THAT(
        number_after("J0 = ", bytes),
        is_about((lead_in + amount(SOLUTION, MENISCUS, INNER_SCAN.last)) / span_between(MENISCUS, BOTTOM)));
    EXPECT_EQ(count_of(COPY_START, bytes), 2);
}

TEST_F(FmTest, AFileShapedLikeARealExport) {
    // The fringes count from an arbitrary zero, so the first are negative.
    std::string text = "cm/pixel:  0.00069667737, Sample\r\nP 1 20.0 14000 0050000 5.0E10 675 40\r\n";
    for (int i = 0; i < 1760; ++i) {
        const double radius = 6.905 + i * 0.000139;
        text += "  " + std::to_string(radius) + "  " +
                std::to_string(total_concentration(SOLUTION, radius) - 1.7) + "\r\n";
    }
    write_file("in", text);
    // A constant offset in the fringes must not matter: the extension sets the meniscus to 0, so
    // Fm is still 1.2.
    EXPECT_NEAR(number_after("J(a) = ", evaluate("fm", WHOLE_RUN)), 1.2, 0.0012);
    EXPECT_THAT(read_file("out.EXT"), HasSubstr("60\r\n 6.9       0 \r\n"));
}

TEST_F(FmTest, OnlyASoundLineChangesFm) {
    write_fringes(SOLUTION, 100, {6.91});
    // The two marks are so close together that they enclose too few points for a line. The first
    // Fm must survive this, hence the single J(a) in the transcript.
    const std::string too_few = TO_FM_PLOT + FM_LINE + "y\n." + mark_keys({2, 3});
    show(too_few, run_fm);
    EXPECT_TRUE(shows({6, 1}, "The marked points are too few", COLOR_LIGHT_RED));
    EXPECT_EQ(count_of("J(a) = ", transcript()), 1);
    complete(too_few + "." + FM_LINE + "n\nn\nn\n.", run_fm);
    // Coefficients run from the highest power down, so {0, 1} is a level line. Fm divides by the
    // slope and does not exist here.
    EXPECT_FALSE(fm_of_line({.coeff = {0, 1}}));
}

TEST_F(FmTest, ThePrintedResultLine) {
    write_fringes(SOLUTION, 100, {6.91});
    // The second copy, of the last page, fills the printed page.
    const std::string keys = "o" + FM_OPENING + FM_EXTENSION;
    // Cuts the closing plot keys off and answers that plot with a hard copy instead. This relies
    // on FM_EXTENSION ending in PLOT.
    const std::string one_copy = keys.substr(0, keys.size() - PLOT.size()) + " n\nn\n";
    evaluate("fm", one_copy + "y\n3.5\n ");
    EXPECT_EQ(count_of("\r\nFm =  3.5 , Jb = ", printed()), 2);
    // The typed 3.5 takes the place of the true 1.2 in the concentration at the bottom.
    EXPECT_NEAR(number_after("Jb = ", printed()), total_concentration(SOLUTION, BOTTOM) - 1.2 + 3.5, 1e-3);
    EXPECT_FALSE(std::filesystem::exists("out.IFM"));

    evaluate("fm", one_copy + "n\n ");
    EXPECT_THAT(printed(), HasSubstr(COPY_END + "\f\r\n\r\nFm =  0 , Jb = "))
        << "without an Fm the page ends bare";
    EXPECT_THAT(printed(), EndsWith(" \r\n\f\r\n"));
}

TEST(Extension, TheGridStopsShortOfTheFirstRadiusAndOfTheCapacity) {
    const Profile fringe{{6, 6.25F, 6.5F, 7}, Floats(4)};  // the mean spacing is 1 / 4
    // The steps are 5.25, 5.5 and 5.75; the next would be 6, the first radius itself, and is left
    // out.
    EXPECT_THAT(compute_meniscus_grid(fringe, 5.25F), ElementsAre(5.25F, 5.5F, 5.75F));
    EXPECT_THAT(compute_meniscus_grid(fringe, 5.7F), ElementsAre(5.7F, 5.95F));
    EXPECT_THAT(compute_meniscus_grid(fringe, 6), IsEmpty());
    // 1996 grid points and the 4 measured ones make 2000, which still fits. Starting at -493.1
    // takes 499.1 / 0.25, rounded up to 1997 points, one too many.
    EXPECT_EQ(compute_meniscus_grid(fringe, 6 - 1996 / 4).size(), 1996);
    EXPECT_THAT(failure_of([&] { compute_meniscus_grid(fringe, -493.1F); }),
                HasSubstr("first radius 6 cm to the meniscus -493.1 cm"));
    EXPECT_THAT(failure_of([] {
                    compute_meniscus_grid({{7, 6, 5}, Floats(3)}, 8);
                }),
                HasSubstr("do not ascend"));
}

TEST(Extension, StartsAtZeroOrAboveAndHasNoNegativeValue) {
    const Profile fringe{{6, 7, 8}, {-1, 0, 2}};
    // A negative fit is subtracted from everything: -1, 0 and 2 become -0.5, 0.5 and 2.5, and the
    // value still below zero is replaced by 0.001. The positive fit in the next case shifts
    // nothing.
    EXPECT_THAT(extend_to_meniscus(fringe, {5}, {.coeff = {-0.5}}).value, ElementsAre(0, 0.001F, 0.5F, 2.5F));
    EXPECT_THAT(extend_to_meniscus(fringe, {5}, {.coeff = {0.5}}).value, ElementsAre(0.5F, 0.001F, 0, 2));
}

TEST(FmPlot, TheTransformByHand) {
    // The integrals are 0.5, 4 and 13.
    const PlotSeries points = transform_for_fm_plot({{1, 2, 3}, {1, 3, 4}});
    // The first integral is half a step, 0.5 * 1 * 1; trapezoids of r J add 3.5 and 9. Dividing by
    // r^2 - 1, which is 3 and 8, gives 4/3 and 13/8.
    EXPECT_THAT(points.x, ElementsAre(0, 4.0F / 3, 13.0F / 8));
    EXPECT_THAT(points.y, ElementsAre(0, 1, 0.5F));
    EXPECT_THAT(failure_of([] {
                    transform_for_fm_plot({{1, 2, 1}, {1, 3, 4}});
                }),
                HasSubstr("point 3 equals the first radius"));
}

TEST(FmPlot, StripsGiveZeroForAZeroALevelLineAndANegativeFm) {
    const PlotSeries points{{0, 1, 2, 3, 4, 5, 6, 7}, {0, 5, 7, 9, 9, 9, 19, 29}};
    // Each strip here is a point with its two neighbours. Around x = 2 the line has slope 2 and
    // intercept 3, so Fm is 2 * 3 / 2 = 3; around x = 3 it is 2 * (16/3) / 1 = 32/3.
    EXPECT_THAT(compute_strip_fm(points, 6, [](float) {}).strip_fm,
                Pointwise(FloatNear(1e-5F), Floats{0, 0, 3, 32.0F / 3, 0, 0, 0, 0}));
    EXPECT_EQ(compute_strip_fm(points, 20, [](float) {}).strip_fm, Floats(8));
}

TEST_F(FmTest, ThePlots) {
    // The pair (0, 9) is passed over, otherwise the limits would be 0 and 9.
    const PlotWindow window = fm_xy_plot("", {{2, 0, 3}, {5, 9, 6}}).window;
    EXPECT_THAT((Floats{window.x_min, window.y_max}), ElementsAre(2, 6));

    // Slope 2 and intercept 0.5 give J(a) = 2 * 0.5 / 2. The line rises from 0.5 on row 345 to 2.5
    // on row 25, 160 pixels to the unit.
    show("", [&] { plot_fm_extrapolation("", {{0, 1}, {0, 2.4375F}}, {.coeff = {2, 0.5}}, dialogue); });
    EXPECT_TRUE(shows({25, 60}, "J(a) =  .5 "));
    EXPECT_THAT((std::vector{pixel(49, 345), pixel(629, 25)}), testing::Each(COLOR_LIGHT_RED));

    // Both strips share one scale of 195 pixels to the unit: 0 lies on row 425, 1 on row 230 and 2
    // on row 35.
    show("", [&] { plot_fm_strips("", std::vector<FmStrip>{{15, {0, 1, 0}}, {31, {0, 2, 0}}}, dialogue); });
    EXPECT_TRUE(shows({5, 8}, "Strip length =  31 ", COLOR_LIGHT_RED));
    EXPECT_THAT((std::vector{pixel(339, 230), pixel(339, 35), pixel(629, 425)}), ElementsAre(11, 12, 15));
}

TEST_F(FmTest, TheExtendedFileLayout) {
    write_extended_file("out.EXT", {{5.9F, 6.8F}, {-0.0123F, 2.5e7F}});
    EXPECT_EQ(
        read_file("out.EXT"),
        "cm/pixel:   0,Sample\r\n1 25 60000 0000651 2100000 600 60\r\n 5.9      -.0123 \r\n 6.8       2.5E+07 \r\n");
}

}  // namespace
