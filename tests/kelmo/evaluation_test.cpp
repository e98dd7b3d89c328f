// Whole evaluations with the real `kelmabs` and `kelmint`.
#include <cmath>
#include <sstream>

#include "kelmo/kelmabs.h"
#include "tests/support/experiment.h"
#include "tests/support/harness.h"

namespace {

using KelmoTest = SuiteTest;

// Key strings are built up in the order of the program's questions, so a question added or dropped
// shifts every answer after it.
const std::string KELMABS_OPENING = "\n" + ABSORPTION_PARAMETERS + FILE_KEYS;
const std::string KELMABS_TO_ANALYSIS = KELMABS_OPENING + "n\n" + MENISCUS_FIT;

std::string kelmint_to_analysis(const Solution& solution) {
    // The fringe program cannot see the concentration at the meniscus in its data, so the exact
    // value is typed in.
    return "\n" + INTERFERENCE_PARAMETERS + FILE_KEYS + "n\n" +
           std::to_string(total_concentration(solution, MENISCUS)) + "\n";
}

// 50000 g/mol within 0.1 % at the points `first` to `last` (from 1) of 240, and 0 at all others.
void expect_molar_masses(const std::string& file, std::size_t first, std::size_t last) {
    const std::vector<float> values = read_result(file).y;
    // A fatal check, because the loop below would otherwise pass over a result of the wrong
    // length. It ends this helper but not the test that called it.
    ASSERT_EQ(values.size(), 240) << file;
    for (std::size_t point = 1; point <= values.size(); ++point) {
        ASSERT_NEAR(values[point - 1], point >= first && point <= last ? 50000 : 0, 50)
            << file << ", point " << point;
    }
}

TEST_F(KelmoTest, KelmabsFindsTheMolarMassOfOneSpecies) {
    write_absorbances(ONE_SPECIES, 240);
    const std::string screen = evaluate("kelmabs", KELMABS_TO_ANALYSIS + CELL_FIT + strip_keys(5) + "n\n");
    EXPECT_NEAR(number_after("A (Meniscus) = ", screen), 0.15, 1e-5);
    EXPECT_NEAR(number_after("Mw,app = ", screen), 50000, 50);
    // The strip reaches 24 points to either side, so the first full one is centred on point 1 + 24
    // = 25 and the last on 240 - 24 = 216.
    for (const std::string extension : {"AMW", "AWJ", "AMZ", "AZJ", "MYR", "MYA", "MPR"}) {
        expect_molar_masses("out." + extension, 25, 216);
    }
    // The files ending in J hold the average against concentration: their x must equal the y of
    // the profile file.
    EXPECT_EQ(read_result("out.AWJ").x, read_result("out.AA").y);
    EXPECT_EQ(read_result("out.MYR").x, read_result("out.AA").x);
    EXPECT_NEAR(read_result("out.A").y[0], std::log(0.15), 1e-6);
    // The percentages are the first and last strip centres over the point count: 25 / 240 is
    // 10.41667 % and 216 / 240 is 90 %.
    EXPECT_TRUE(holds_in_order(
        screen, {"Calculation of Mw,app  10.41667  % complete", "Calculation of Mw,app  90  % complete",
                 "Plot of Mpred(r) * 10^5 (Y-axis) versus A(r) (X-Axis) for in\n"}));
    EXPECT_EQ(printed(), "");
}

TEST_F(KelmoTest, KelmintFindsTheMolarMassOfOneSpecies) {
    const Solution solution = {{50000, 1.5}};
    write_fringes(solution, 240);
    const std::string screen =
        evaluate("kelmint", kelmint_to_analysis(solution) + CELL_FIT + strip_keys(4, "3\n\n") + "n\n");
    EXPECT_NEAR(number_after("Mw,app = ", screen), 50000, 50);
    EXPECT_NEAR(read_result("out.IMW").y[120], 50000, 1);
    for (const std::string extension : {"IMZ", "IZJ", "MYR", "MYJ"}) {
        // With fringes these averages leave out the first fifth of the scan as well, so they begin
        // at 48 + 24 = 72 instead of 25.
        expect_molar_masses("out." + extension, 240 / 5 + 24, 216);
    }
    // The first KELMO value is a copy of the second.
    EXPECT_EQ(read_result("out.IM").y[0], read_result("out.IM").y[1]);
    // The n behind the file names in kelmint_to_analysis declines this file; EveryResultOfKelmint
    // answers y and gets it.
    EXPECT_FALSE(std::filesystem::exists("out.IDJ"));
}

TEST_F(KelmoTest, AMixtureGivesItsWeightAverage) {
    const double truth = weight_average(THREE_SPECIES);
    write_absorbances(THREE_SPECIES, 240);
    // The y after the cell fit ends the evaluation before the sliding averages, which is why no
    // out.IMW may exist below.
    EXPECT_NEAR(number_after("Mw,app = ", evaluate("kelmabs", KELMABS_TO_ANALYSIS + CELL_FIT + "y\nn\n")),
                truth, 0.005 * truth);
    write_fringes(THREE_SPECIES, 400);
    EXPECT_NEAR(number_after("Mw,app = ",
                             evaluate("kelmint", kelmint_to_analysis(THREE_SPECIES) + CELL_FIT + "y\nn\n")),
                truth, 0.005 * truth);
    EXPECT_FALSE(std::filesystem::exists("out.IMW"));
}

// Evaluations in which nothing cancels: the averages of a mixture all differ, the scan reaches neither end
// of the cell, and every value and every fit is wrong at first.
class KelmoMixtureTest : public SuiteTest {
protected:
    static constexpr int POINT_COUNT = 221;
    static constexpr double STEP = 0.001;  // cm
    static constexpr int POINT = 141;      // the one that is checked
    static constexpr double FIRST = INNER_SCAN.first;
    // Points count from 1, so point 141 lies 140 steps behind the first, at 6.92 + 0.14 = 7.06 cm.
    static constexpr double RADIUS = FIRST + (POINT - 1) * STEP;

    // The sum of c M^power over the species.
    static double moment(int power) {
        // Ratios of neighbouring moments are the averages: first over zeroth is Mw, second over
        // first is Mz.
        double sum = 0;
        for (const Solute& solute : THREE_SPECIES) {
            sum += solute.concentration(RADIUS) * std::pow(solute.molar_mass, power);
        }
        return sum;
    }

    // The programs' sums over r^2 begin with half a step before the first point.
    static double lead_in(double first_value) { return STEP * FIRST * first_value; }

    static double loading_concentration(double from) {
        // The integral covers the scan alone while the divisor runs on to the bottom. `from`
        // differs between the programs: kelmabs starts at the first point, kelmint at the
        // meniscus.
        return (lead_in(total_concentration(THREE_SPECIES, FIRST)) +
                amount(THREE_SPECIES, FIRST, INNER_SCAN.last)) /
               span_between(from, BOTTOM);
    }

    // `before_scan` is what the program takes for the amount of solute in front of the first point.
    static double kelmo_at(double radius, double before_scan) {
        // Concentration gained since the meniscus over the reduced factor times the solute passed
        // on the way. At the bottom this is the apparent molar mass of the whole cell.
        return fringes(THREE_SPECIES, radius) /
               (reduced_factor() * (before_scan + amount(THREE_SPECIES, FIRST, radius)));
    }

    void expect_printed_row(double kelmo) const {
        const std::string bytes = printed();
        // Searching from the end finds the row in the table, which is printed last. If the row is
        // missing, substr throws std::out_of_range and the test fails.
        std::istringstream row(bytes.substr(bytes.rfind("\r\n " + std::to_string(POINT) + " ")));
        // The braces around POINT turn it into a double, since a braced list in a for loop needs
        // elements of one type.
        for (const double expected : {double{POINT}, RADIUS, kelmo, mw, mz}) {
            double found = 0;
            row >> found;
            EXPECT_THAT(found, is_about(expected));
        }
        EXPECT_THAT(bytes, EndsWith("\r\n\r\n\f\r\n"));
    }

    // The bad fit comes first and must leave no trace: the results are checked against the fit of
    // degree 4 that replaces it.
    const std::string cell_fit = PLOT + with_hard_copy(PLOT) + BAD_FIT + fit_keys(401, 631, 4) + "n\n";
    const std::string short_strip = "2\n10\n";  // a longer one smooths the averages too much
    const double at_meniscus = total_concentration(THREE_SPECIES, MENISCUS);
    const double c = moment(0);
    const double mw = moment(1) / moment(0);
    const double mz = moment(2) / moment(1);
    const double my2 = mw * mw / mz;
};

TEST_F(KelmoMixtureTest, EveryResultOfKelmabs) {
    write_absorbances(THREE_SPECIES, POINT_COUNT, INNER_SCAN);
    // A wrong baseline and a wrong cell bottom go in first. The keys in `retyped` put .02 and 7.15
    // back after the profile has been plotted, so every result depends on the correction being
    // taken over.
    const std::string parameters = replaced(CORRECTED_ABSORPTION_PARAMETERS, ".02\n8\n7.15", ".05\n8\n7.2");
    const std::string retyped = "y\n" + PLOT + "y\n.02\n7.15\nn\n";
    const std::string screen =
        evaluate("kelmabs", "o\n" + parameters + FILE_KEYS + retyped + "." + with_hard_copy(BAD_FIT) +
                                MENISCUS_FIT + cell_fit + strip_keys(5, short_strip) + "y\n");

    // kelmabs fills the gap between the meniscus and the first point with a rectangle of the
    // fitted meniscus absorbance.
    const double before_scan = at_meniscus * span_between(MENISCUS, FIRST);
    const double kelmo = kelmo_at(RADIUS, before_scan);
    // Xsi runs from 0 at the first point to 1 at the bottom here, whereas kelmint counts it from
    // the meniscus.
    const double xsi = span_between(FIRST, RADIUS) / span_between(FIRST, BOTTOM);
    expect_results(POINT, {{"out.AA", RADIUS, c},
                           {"out.A", xsi, std::log(c)},
                           {"out.AM", xsi, kelmo},
                           {"out.AMW", xsi, mw},
                           {"out.AWJ", c, mw},
                           {"out.AMZ", xsi, mz},
                           {"out.AZJ", c, mz},
                           {"out.MYR", RADIUS, my2},
                           {"out.MYA", c, my2},
                           {"out.MPR", c, std::sqrt(mw * (3 * mw - 2 * mz))}});
    expect_printed_row(kelmo);
    EXPECT_THAT(number_after("absorbance units is : ", screen), is_about(loading_concentration(FIRST)));
    EXPECT_THAT(number_after("Mw,app = ", screen), is_about(kelmo_at(BOTTOM, before_scan)));
    EXPECT_THAT(number_after("The Ca for this evaluation is ", printed()), is_about(at_meniscus));
    EXPECT_EQ(count_of(COPY_START, printed()), 2);
}

TEST_F(KelmoMixtureTest, EveryResultOfKelmint) {
    write_fringes(THREE_SPECIES, POINT_COUNT, INNER_SCAN);
    const std::string screen = evaluate("kelmint", "o\n" + CORRECTED_INTERFERENCE_PARAMETERS + FILE_KEYS +
                                                       "y\n" + with_hard_copy(PLOT) + ".198\n" + cell_fit +
                                                       strip_keys(4, short_strip) + "y\n");

    // Unlike kelmabs, kelmint adds just half a step of the first fringe value for what lies in
    // front of the scan.
    const double before_scan = lead_in(fringes(THREE_SPECIES, FIRST));
    const double kelmo = kelmo_at(RADIUS, before_scan);
    const double xsi = span_between(MENISCUS, RADIUS) / span_between(MENISCUS, BOTTOM);
    // The fringe file is counted from the meniscus, so the typed concentration is taken off again;
    // the other files hold the full concentration c.
    expect_results(POINT, {{"out.IDJ", RADIUS, c - at_meniscus},
                           {"out.IJ", xsi, std::log(c)},
                           {"out.IM", xsi, kelmo},
                           {"out.IMW", xsi, mw},
                           {"out.IWJ", c, mw},
                           {"out.IMZ", xsi, mz},
                           {"out.IZJ", c, mz},
                           {"out.MYR", RADIUS, my2},
                           {"out.MYJ", c, my2}});
    expect_printed_row(kelmo);
    EXPECT_THAT(number_after("Mw,app = ", screen), is_about(kelmo_at(BOTTOM, before_scan)));
    EXPECT_THAT(number_after("J0 = ", printed()), is_about(loading_concentration(MENISCUS)));
}

TEST_F(KelmoTest, TheBaselineCanBeChangedAndFewPointsInterpolated) {
    write_absorbances(ONE_SPECIES, 99);
    const std::string check = "y\n" + PLOT + "y\n.07\n7.15\nn\n";
    const std::string screen =
        evaluate("kelmabs", KELMABS_OPENING + check + "y\n" + MENISCUS_FIT + CELL_FIT + "y\nn\n");
    // The progress text shows the last but one of 391 steps: 390 / 391 is 99.74425 %.
    EXPECT_TRUE(holds_in_order(
        screen, {"Your last XL-A data point is 7.15  cm", " 99.74425 % of interpolation completed",
                 "Plot of A (Y-axis) versus r (X-Axis) for in"}));
    // The higher baseline takes 0.05 off the 0.15 that the same solution gives with its own
    // baseline.
    EXPECT_NEAR(number_after("A (Meniscus) = ", screen), 0.1, 1e-4);
    // The profile file keeps the 99 measured points; interpolation shows in the analysis files,
    // which grow to 390.
    EXPECT_EQ(read_result("out.AA").x.size(), 99);
    EXPECT_EQ(read_result("out.AM").x.size(), 390);
}

TEST_F(KelmoTest, ASecondFitIsMarkedInTheLimitsOfTheFirstFitPlot) {
    write_absorbances(THREE_SPECIES, 100);
    // A constant is fitted first, then the x axis is narrowed to 0.9 to 1. Marks at the same two
    // columns, 49 and 631, now enclose the last tenth of Xsi, where a straight line is good
    // enough.
    const std::string first_fit =
        PLOT + PLOT + "." + mark_keys({49, 631}) + "0\n.y\nx\n.9\n1\n" + PLOT + "y\n";
    const std::string screen =
        evaluate("kelmabs", KELMABS_TO_ANALYSIS + first_fit + fit_keys(49, 631, 1) + "n\ny\nn\n");
    EXPECT_NEAR(number_after("Mw,app = ", screen), weight_average(THREE_SPECIES), 20)
        << "a line over all of Xsi is far off";
}

TEST_F(KelmoTest, LimitsThatLeaveNothingToMarkCanBeTypedAgain) {
    write_absorbances(ONE_SPECIES, 100);
    // Xsi lies between 0 and 1, so limits of 2 and 3 show no point, and 1 and 0 are the wrong way
    // round. The run must still get through once the graph is reset.
    for (const std::string limits : {"2\n3\n", "1\n0\n"}) {
        const std::string dead_end = PLOT + ".y\nx\n" + limits + PLOT + "." + mark_keys({49, 631}) + "1\n.";
        complete(KELMABS_TO_ANALYSIS + dead_end + PLOT + fit_keys(49, 631, 1) + "n\ny\nn\n", run_kelmabs);
        EXPECT_EQ(count_of("If you scaled the graph", transcript()), 3) << limits;
    }
}

TEST_F(KelmoTest, TheStripIsAskedAgainUntilItFits) {
    write_absorbances(ONE_SPECIES, 101);
    // Seven pairs of degree and length. In the pair 3 and 1 both numbers are in range, but degree
    // 3 is more than twice the length; the others break a limit or are not whole.
    const std::string refused = "2\n51\n16\n20\n3\n1\n1.5\n5\n2\n2.5\n-1\n5\n2\n-5\n";
    show(KELMABS_TO_ANALYSIS + CELL_FIT + "n\n" + refused, run_kelmabs);
    EXPECT_EQ(count_of("Whole numbers only", transcript()), 7);
    EXPECT_TRUE(shows({4, 1},
                      "Whole numbers only: length 1 to 50, degree 1 to 15 and at most twice the length",
                      COLOR_LIGHT_RED));
    EXPECT_TRUE(shows({6, 1}, "Please input the degree of the sliding fit (default 2) ? "));

    // The largest strip allowed, 50 points to either side, needs 2 * 50 + 1 = 101 points and so
    // fits once, centred on index 50.
    complete(KELMABS_TO_ANALYSIS + CELL_FIT + "n\n15\n50\n" + PLOT + PLOT + "y\nn\n", run_kelmabs);
    EXPECT_NEAR(read_result("out.AMW").y[50], 50000, 50);
    EXPECT_FALSE(std::filesystem::exists("out.AMZ"));
}

TEST_F(KelmoTest, APrintedRunHasItsHeaderCopiesTrailersAndTableInOrder) {
    const Solution solution = {{50000, 1.5}};
    write_fringes(solution, 240);
    // The concentration 1.5 is typed after the first two copies, so the trailer of the first page
    // still reads Fm = 0 and that of the second page 1.5.
    const std::string printed_plots =
        "o\n" + INTERFERENCE_PARAMETERS + FILE_KEYS + "y\n y\nx\n6\n8\n n\n1.5\n n\n n\n";
    evaluate("kelmint", printed_plots + "." + mark_keys({481, 631}) + "1\n n\nn\ny\ny\n");

    // Printer commands that set up the page for the table. They are expected twice in a row below.
    const std::string table_set_up =
        "\033*r2Q\r\n\033&k1W\r\n\033&l26A\r\n\033&l0O\r\n\033&l 90 P\r\n\033&l0L\r\n\033&l 2 E\r\n\033&l 72 F\r\n"
        "\033&a 15 L\r\n\033&k5W\r\n\033&l 8 D\r\n\033(s 10 V\r\n\033(s4101T\r\n";
    const std::string bytes = printed();
    EXPECT_TRUE(holds_in_order(
        bytes,
        {"\033E\r\n", "\033&a 30 L\r\n" + COPY_START, COPY_START,
         COPY_END + "\r\nFm =  0 , Jb =  0 , J0 =  0 \r\n\f\r\n" + COPY_START, COPY_START, COPY_START,
         COPY_END + "\r\nFm =  1.5 , Jb = ",
         "\f\r\n" + table_set_up + table_set_up + "KELMO, MWAPP, MZAPP and r forin\r\n" +
             std::string(68, '-') +
             "\r\n\r\nPoint   r          KELMO (g/mol)   Mwapp (g/mol)   Mzapp (g/mol\r\n\r\n 1      6.9        ",
         "\r\n 240    7.15       "}));
    EXPECT_EQ(count_of(COPY_START, bytes), 5);
    EXPECT_THAT(bytes, EndsWith("    0               0 \r\n\r\n\r\n\r\n\r\n\r\n\f\r\n"));
    const double at_bottom = total_concentration(solution, BOTTOM);
    EXPECT_NEAR(number_after("Jb = ", bytes), at_bottom, 1e-4);
    // The logarithmic mean of the concentrations at the two ends, which is the mean over r^2 of a
    // single exponential.
    EXPECT_NEAR(number_after("J0 = ", bytes), (at_bottom - 1.5) / std::log(at_bottom / 1.5), 0.005);
}

TEST_F(KelmoTest, TheTableIsPrintedOnRequestEvenWithThePrinterOff) {
    write_absorbances(ONE_SPECIES, 100);
    // Without the leading o the printer stays off for the plots. The table alone is sent, so the
    // output begins with its set-up and holds no form feed.
    evaluate("kelmabs", KELMABS_TO_ANALYSIS + CELL_FIT + "y\ny\n");
    EXPECT_THAT(printed(),
                testing::AllOf(StartsWith("\033*r2Q"), HasSubstr("and r for in\r\n"), Not(HasSubstr("\f"))));
}

}  // namespace
