/*
 * Drives the vekabs and vekint dialogues with prepared keys and compares files, screen, transcript
 * and printer output with values computed from known mixtures. The key strings are joined from
 * blocks in the order in which the dialogue asks, so one answer too many or too few shifts all
 * that follow. The two tests of complete results run the real executables; the other dialogue
 * tests run the program in this process until the keys end and then look at the page left
 * standing. The last test calls the computing functions directly.
 */
#include <cmath>

#include "tests/support/experiment.h"
#include "tests/support/harness.h"
#include "vek/vek_function.h"
#include "vek/vekabs.h"
#include "vek/vekint.h"

namespace {

using VekTest = SuiteTest;

const std::string VEKABS_TO_ANALYSIS = "\n." + ABSORPTION_PARAMETERS + FILE_KEYS + "n\n" + MENISCUS_FIT;
const std::string VEKINT_TO_ANALYSIS = "\n." + INTERFERENCE_PARAMETERS + FILE_KEYS + "n\n.198\n";
const std::string FIRST_SPECIES = "\n25000\n50000\n.73\n";
const std::string THIRD_SPECIES = "\n75000\n.73\n";

// Up to the question whether to go back.
std::string pass(const std::string& radius_and_species, int degree,
                 const std::string& other_intercept = "n\n", const std::string& earlier_fit = "") {
    // The order is that of run_pass: PLOT leaves the scatter plot, an earlier fit may precede the
    // one that counts, "n" declines another regression, then comes the intercept question, and the
    // last PLOT leaves the distribution plot.
    return radius_and_species + PLOT + earlier_fit + fit_keys(41, 631, degree) + "n\n" + other_intercept +
           PLOT;
}

// The "." leaves the explanatory page and PLOT the comparison plot; the answers go to the question
// for the reference radius, which is repeated until one is accepted.
std::string choose(const std::string& answers) {
    return "." + PLOT + answers;
}

const std::string FIRST_STAGE = pass("7" + FIRST_SPECIES, 2) + "n\n" + choose("1\n");

void expect_distribution(const std::string& file, const Solute& solute, std::size_t count) {
    const PlotSeries found = read_result(file);
    // A wrong count has to end the helper here, because the loop indexes up to the expected count.
    ASSERT_EQ(found.x.size(), count) << file;
    for (std::size_t i = 0; i < count; ++i) {
        // Dividing by the expected value makes the tolerance relative, 0.1 % for small and large
        // concentrations alike.
        ASSERT_NEAR(found.y[i] / solute.concentration(found.x[i]), 1, 0.001) << file << " at " << found.x[i];
    }
}

// Evaluations in which nothing cancels: the species differ in VBAR, the scan reaches neither end of the
// cell, and every value, molar mass and fit is wrong at first.
class VekMixtureTest : public SuiteTest {
protected:
    // The concentration at the meniscus cancels in this quotient, which leaves exp(M K (r^2 -
    // rf^2)), equal to 1 at the reference radius.
    static double vek(const Solute& solute, double radius, double reference_radius) {
        return solute.concentration(radius) / solute.concentration(reference_radius);
    }

    void expect_all_results(const std::string& screen) const {
        expect_distribution("out.AS3", mixture[0], 221);
        expect_distribution("out.AA2", mixture[1], 221);
        expect_distribution("out.AC2", mixture[2], 221);
        const double c = total_concentration(mixture, RADIUS);
        // Stage 1 chose pass 3, whose typed radius 9 lies beyond the data and so stands for the
        // last point, 7.14. Stage 2 chose pass 2, typed as 7.0005, which stands for the point at
        // 7.
        const double vek1 = vek(mixture[0], RADIUS, SCAN.last);
        const double vek2 = vek(mixture[1], RADIUS, 7);
        expect_results(POINT, {{"out.VS3", vek(mixture[1], RADIUS, SCAN.last) / vek1, c / vek1},
                               {"out.VA2", vek(mixture[2], RADIUS, 7) / vek2,
                                (c - mixture[0].concentration(RADIUS)) / vek2}});
        EXPECT_TRUE(
            holds_in_order(screen, {"(smallest comp.) rf  3 ", "(2nd comp.) rf  2 ", "(Complex) rf  2 "}));
        // The concentrations at the meniscus add up to this: 0.15 + 0.04 + 0.008 = 0.198. The keys
        // of vekint type it in, whereas vekabs has to find it by the meniscus fit.
        EXPECT_THAT(number_after("for this evaluation is ", printed()), is_about(0.198));
        // One copy for each of the two bad fits and one for the last plot.
        EXPECT_EQ(count_of(COPY_START, printed()), 3);
        EXPECT_THAT(printed(), EndsWith(COPY_END + "\f\r\n"));
    }

    // Thinning leaves 221 of the points, one at every 0.001 cm from 6.92 cm.
    static constexpr Scan SCAN{INNER_SCAN.first - 0.0005, INNER_SCAN.last};
    // From 6.9195 to 7.14 these points lie 0.2205 / 441 = 0.0005 cm apart. Every second one,
    // beginning with the second, gives 6.920, 6.921 and so on to 7.140.
    static constexpr int POINT_COUNT = 442;
    // Counted from 1, so its radius is 6.92 + 140 * 0.001 = 7.06, the value of RADIUS.
    static constexpr int POINT = 141;
    static constexpr double RADIUS = 7.06;

    // M K rises in equal steps, so that the scatter plots are a parabola and a line.
    const Solution mixture = {{20000, 0.15}, {45000, 0.04, 0.7}, {90168, 0.008, 0.76}};

    // The third Y goes on like N; then 0, 4 and 1.5 are refused, and in stage 2 the pass that was not done.
    const std::string stages = pass("6.95" + FIRST_SPECIES, 2) + "y\n" + pass("7.05" + FIRST_SPECIES, 2) +
                               "y\n" + pass("9\n20000\n45000\n.7\n", 2, "n\n", with_hard_copy(BAD_FIT)) +
                               "y\n" + choose("0\n4\n1.5\n3\n") + pass("7.1" + THIRD_SPECIES, 1) + "y\n" +
                               pass("7.0005\n90168\n.76\n", 1, "n\n", with_hard_copy(BAD_FIT)) + "n\n" +
                               choose("3\n2\n");
    // The keys stop at the last plot. One test looks at it there, the other adds the keys for a
    // hard copy.
    const std::string vekabs_keys =
        "o\n." + CORRECTED_ABSORPTION_PARAMETERS + FILE_KEYS + "n\n" + MENISCUS_FIT + stages;
};

TEST_F(VekMixtureTest, EveryResultOfVekabs) {
    write_absorbances(mixture, POINT_COUNT, SCAN);
    expect_all_results(evaluate("vekabs", vekabs_keys + with_hard_copy(PLOT)));
    // Without a pass number this name holds the total distribution, unlike out.AA2 from stage 2.
    expect_results(POINT, {{"out.AA", RADIUS, total_concentration(mixture, RADIUS)}});
    EXPECT_EQ(read_file("out.A"), read_file("out.AA"));
}

TEST_F(VekMixtureTest, EveryResultOfVekint) {
    write_fringes(mixture, POINT_COUNT, SCAN);
    const std::string screen =
        evaluate("vekint", "o\n." + CORRECTED_INTERFERENCE_PARAMETERS + FILE_KEYS + "y\n" + PLOT + ".198\n" +
                               stages + with_hard_copy(PLOT));
    expect_all_results(screen);
    expect_results(POINT, {{"out.IDJ", RADIUS, fringes(mixture, RADIUS)}});
    // These two enter no result.
    EXPECT_EQ(number_after("<7> Your meniscus (cm) is : ", screen), MENISCUS);
    EXPECT_EQ(number_after("<8> Your cell bottom (cm) is: ", screen), BOTTOM);
}

TEST_F(VekMixtureTest, TheLastPlotShowsEachComponentInItsColour) {
    write_absorbances(mixture, POINT_COUNT, SCAN);
    show(vekabs_keys, run_vekabs);
    // Near the bottom the curves lie apart. The y axis runs from the least of the third species to the total.
    const double lowest = mixture[2].concentration(INNER_SCAN.first);
    const double range = total_concentration(mixture, SCAN.last) - lowest;
    const auto color_at = [&](double concentration) {
        // Row 425 is the lower end of the y axis and row 35 the upper: the lowest value gives 425
        // and the total at the last point 425 - 390 = 35.
        return pixel(629, static_cast<int>(std::lround(425 - 390 * (concentration - lowest) / range)));
    };
    EXPECT_EQ(color_at(mixture[0].concentration(SCAN.last)), COLOR_LIGHT_GREEN);
    EXPECT_EQ(color_at(mixture[1].concentration(SCAN.last)), COLOR_LIGHT_CYAN);
    EXPECT_EQ(color_at(mixture[2].concentration(SCAN.last)), COLOR_LIGHT_RED);
    EXPECT_EQ(color_at(total_concentration(mixture, SCAN.last)), COLOR_LIGHT_MAGENTA);
}

TEST_F(VekTest, TheRatioFilesTakeTheChosenRadiusAndTheMassesTypedLast) {
    write_fringes(THREE_SPECIES, 101);
    // Stage 1 does pass 1 with the masses 1000 and 2000 and a typed intercept of 2, then pass 2
    // with 25000 and 50000, and chooses pass 1. The distribution must follow the mass 1000, but
    // the ratios the masses of pass 2 at the radius of pass 1.
    show(VEKINT_TO_ANALYSIS + pass("0\n1000\n2000\n.73\n", 1, "y\n2\n") + "y\n" +
             pass("7.1" + FIRST_SPECIES, 2) + "n\n" + choose("1\n") + pass("0\n3000\n.6\n", 1) + "y\n" +
             pass("7.1" + THIRD_SPECIES, 1) + "n\n" + choose("1\n"),
         run_vekint);
    EXPECT_THAT(transcript(), HasSubstr("? 0\n\a\aRadius : 6.9 \n"))
        << "below the data: two beeps and the first point";
    expect_distribution("out.AS1", {1000, 2}, 101);

    const PlotSeries ratios = read_result("out.VS1");
    // VEK2/VEK1 depends only on the difference of the masses. 50000 - 25000 and, in stage 2, 75000
    // - 50000 both leave 25000, so this one value serves as X for both files.
    const double vek_at_bottom = Solute{25000, 1}.concentration(BOTTOM);
    EXPECT_NEAR(ratios.x.back(), vek_at_bottom, 1e-4);
    EXPECT_NEAR(ratios.y.back(), total_concentration(THREE_SPECIES, BOTTOM) / vek_at_bottom, 1e-5);

    // The chosen distribution is subtracted, wrong mass and typed intercept included, not the true
    // first species.
    const double revised = total_concentration(THREE_SPECIES, BOTTOM) - Solute{1000, 2}.concentration(BOTTOM);
    expect_results(101, {{"out.VA1", vek_at_bottom, revised / Solute{50000, 1}.concentration(BOTTOM)}});
}

TEST_F(VekTest, AnInterpolatedSetFitsVekabs) {
    write_absorbances(THREE_SPECIES, 99);
    // With 99 points the dialogue has one question more than with 101; the added "y" answers it.
    show(replaced(VEKABS_TO_ANALYSIS, MENISCUS_FIT, "y\n" + MENISCUS_FIT) + FIRST_STAGE, run_vekabs);
    EXPECT_EQ(read_result("out.AS1").x.size(), 390);
}

TEST_F(VekTest, ThePagesAndPlotsOfAPass) {
    write_fringes(THREE_SPECIES, 101);
    const std::string second_pass =
        VEKINT_TO_ANALYSIS + pass("7" + FIRST_SPECIES, 2) + "y\n6.902\n25000\n50000\n";
    show(second_pass, run_vekint);
    EXPECT_TRUE(shows({9, 1}, "Please select a radial value out of the range  6.9  to  7.15 ", COLOR_YELLOW));
    // The 101 points lie 0.0025 cm apart, so 6.902 is nearer to 6.9025, yet the point below it is
    // taken.
    EXPECT_TRUE(shows({16, 1}, "Your 2 reference radius ? 6.902   Radius : 6.9 "));
    EXPECT_TRUE(shows({26, 1}, "Please input the VBAR of the second smallest sedimenting species :? "));

    show(second_pass + ".73\n", run_vekint);
    EXPECT_TRUE(shows({5, 8}, "rf =  6.9  Jf =  .198", COLOR_LIGHT_RED));
    EXPECT_EQ(pixel(629, 35), COLOR_LIGHT_RED);

    show(second_pass + ".73\n" + PLOT + "." + mark_keys({41, 631}) + "2\n", run_vekint);
    EXPECT_TRUE(shows({2, 7}, "J/VEK1 small comp. (Y) versus VEK2/VEK1 (X) for in 2"));
    EXPECT_TRUE(shows({4, 8}, "rf =  6.9  Jf =  .198"));
    // The exact intercept is 0.15, the smallest species at 6.9 cm. Checking only the first digit
    // leaves room for a fit of .1499.
    EXPECT_TRUE(shows({25, 50}, "Intercept =  .1"));
}

TEST_F(VekTest, TheOverviewShowsZerosForPassesNotDone) {
    write_absorbances(THREE_SPECIES, 101);
    show(VEKABS_TO_ANALYSIS + pass("7" + FIRST_SPECIES, 2) + "n\n.", run_vekabs);
    EXPECT_TRUE(shows({2, 7}, "Absorption (Y) vs. r(X) for in"));
    EXPECT_TRUE(shows({6, 11}, "A (smallest comp.) rf 2", COLOR_LIGHT_CYAN));
    EXPECT_TRUE(shows({8, 11}, "A (Total)", COLOR_LIGHT_MAGENTA));
    EXPECT_THAT((std::vector{pixel(629, 425), pixel(629, 35)}),
                ElementsAre(COLOR_LIGHT_RED, COLOR_LIGHT_MAGENTA));
    EXPECT_GT(count_pixels(COLOR_LIGHT_GREEN, {400, 0, 639, 479}), 0);
}

TEST_F(VekTest, StageTwoPlacesItsRadiusAndTitleByProgram) {
    const std::string second_pass = FIRST_STAGE + pass("7" + THIRD_SPECIES, 1);
    write_absorbances(THREE_SPECIES, 101);
    show(VEKABS_TO_ANALYSIS + second_pass + "y\n7\n", run_vekabs);
    EXPECT_TRUE(shows({12, 40}, "Radius : 7 "));
    EXPECT_TRUE(shows({15, 1}, "On the next screen, the Absorbance/VEK2"));

    write_fringes(THREE_SPECIES, 101);
    show(VEKINT_TO_ANALYSIS + second_pass + "y\n7\n", run_vekint);
    EXPECT_TRUE(shows({11, 1}, "Your 2 reference radius :         Radius : 7 "));
    EXPECT_TRUE(shows_title({"VEK analysis for Rayleigh", 8, 50, 550}));
    show(VEKINT_TO_ANALYSIS + second_pass + "n\n", run_vekint);
    // Declining another pass leads to the choice page, whose title box runs from 42 to 560 instead
    // of 50 to 550.
    EXPECT_TRUE(shows_title({"VEK analysis for Rayleigh", 7, 42, 560}));
}

TEST(VekFunction, ValuesBeyondSinglePrecisionNameTheMassAndTheRadius) {
    const Profile profile{{6, 7}, {1, 1}};
    const Species small{100, 1e-5};
    const Species huge{1e6F, 1e-5};  // the exponent reaches 130
    EXPECT_THAT(
        failure_of([&] {
            compute_vek_series(profile, {small, huge}, 6);
        }),
        EndsWith("overflows single precision for the molar mass 1000000 and the reference radius 6 cm"));
    // With the reference at 7 the exponent at radius 6 is 1e6 * 1e-5 * (36 - 49) = -130, and a
    // float reaches 0 below about exp(-104).
    EXPECT_THAT(failure_of([&] {
                    compute_vek_series(profile, {huge, small}, 7);
                }),
                HasSubstr("underflows to 0 for the molar mass 1000000"));
    // The exponential alone is harmless, exp(0.013) or about 1.013, but times 3.4e38 it passes the
    // largest float, about 3.403e38.
    EXPECT_THAT(failure_of([&] { compute_distribution(profile.radius, small, 6, 3.4e38F); }),
                HasSubstr("molar mass 100 "));
}

}  // namespace
