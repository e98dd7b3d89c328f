/*
 * Draws the KELMO and absorbance plots from a few chosen points and checks axis limits, texts and
 * single pixels. Keys steer each plot through its dialogue, and the tests read back the returned
 * window, the screen or the printer state. The data are chosen so that positions can be computed
 * by hand.
 */
#include "kelmo/kelmo_plots.h"
#include "kelmo/steps/absorbance_plots.h"
#include "tests/support/experiment.h"
#include "tests/support/harness.h"

namespace {

using Floats = std::vector<float>;

class KelmoPlotsTest : public SuiteTest {
protected:
    KelmoView view_of(const Floats& values) {
        kelmo_value = values;
        return {form, "", molar_mass_series(Floats{0.1F, 0.25F, 0.5F, 0.75F}, values), kelmo_value};
    }

    KelmoPlotForm form{.hint = "Second line"};
    Floats kelmo_value;
};

TEST_F(KelmoPlotsTest, TheLimitsPassOverZerosAndTheFirstPoint) {
    // Values are in units of 1e5 on the axis. The 9e5 in first place never sets the upper limit,
    // and the leading 0 does not pull the lower limit below 0.5.
    const std::vector<std::tuple<Floats, float, float>> cases = {{{0, 5e4, 1.5e5, 1e5}, 0.5F, 1.5F},
                                                                 {{9e5, 1e5, 1e5, 1e5}, 1, 3},
                                                                 {{9e5, 0, 1e5, 3e5}, 1, 6},
                                                                 {{0, 0, 0, 0}, 0, 0}};
    for (const auto& [values, y_min, y_max] : cases) {
        type(PLOT + ".");
        const PlotWindow window = plot_kelmo_values(view_of(values), {}, dialogue);
        EXPECT_THAT((Floats{window.x_min, window.x_max, window.y_min, window.y_max}),
                    ElementsAre(0, 1, y_min, y_max));
    }
}

TEST_F(KelmoPlotsTest, OnlyTheFirstDrawingShowsOutliersAndCanBePrinted) {
    printer.printer_on = true;
    const auto plot = [&] { plot_kelmo_values(view_of({0.9e5, 1e5, 1.5e5, 2e5}), {}, dialogue); };
    show("", plot);
    // The first point has Xsi 0.1 and so lies in column 49 + 0.1 * 580 = 107. Its 0.9 is under the
    // lower limit, which puts it beneath the axis.
    EXPECT_EQ(pixel(107, 464), COLOR_WHITE);
    show(".", plot);
    EXPECT_TRUE(shows({14, 1}, "Second line"));
    complete(" n\n ", plot);
    EXPECT_EQ(pixel(107, 464), COLOR_BLACK);
    EXPECT_EQ(printer.graphs_printed, 1);
}

TEST_F(KelmoPlotsTest, MwAppIsTheFlooredFitAtTheBottom) {
    show("", [&] { plot_fit_and_mw_app(view_of({0, 0, 0, 1e5}), {.coeff = {0.5, 0.001239}}, dialogue); });
    // The fit at Xsi = 1 is 0.5 + 0.001239, or 50123.9 g/mol, and is rounded down. The negative
    // case below shows that it is a floor: -1.2 becomes -2, not -1.
    EXPECT_TRUE(shows({25, 50}, "Mw,app =  50123  g/mol"));
    EXPECT_EQ(count_pixels(COLOR_LIGHT_RED), 4 * 5);
    // Column 194 is 49 + 0.25 * 580, the second point; the fit is marked at each of the four.
    EXPECT_EQ(pixel(194, 376), COLOR_LIGHT_RED);
    show("", [&] { plot_fit_and_mw_app(view_of({0, 0, 0, 1e5}), {.coeff = {-1.2e-5}}, dialogue); });
    EXPECT_TRUE(shows({25, 50}, "Mw,app = -2  g/mol"));
}

class AbsorbancePlotsTest : public SuiteTest {
protected:
    // The x axis spans 0.58 cm, so 0.001 cm is a pixel.
    RunParameters run{.baseline_absorbance = 0.1F, .meniscus_radius = 6.51F, .cell_bottom = 7.07F};
    Profile absorbance{{6.6F, 6.7F, 6.8F, 6.9F}, {-5, 0.2F, 0.3F, 0.39F}};
    AbsorbanceView view{"", absorbance, run};
};

TEST_F(AbsorbancePlotsTest, TheProfileShowsMeniscusBottomAndBaselineWhileAPointIsInView) {
    const auto plot = [&] { plot_absorbance_profile(view, dialogue); };
    show("", plot);
    // The axis starts at 6.5 cm in column 49, so the meniscus at 6.51 falls in column 59 and the
    // bottom at 7.07 in column 619. The baseline 0.1 lies 100 pixels above row 425.
    EXPECT_THAT((std::vector{pixel(59, 100), pixel(619, 100), pixel(300, 325)}), ElementsAre(14, 14, 12));
    // Limits of 1 and 2 on the y axis leave no absorbance in view, and then the three lines must
    // be missing too.
    show(".y\ny\n1\n2\n", plot);
    EXPECT_EQ(count_pixels(COLOR_YELLOW) + count_pixels(COLOR_LIGHT_RED), 0);
}

TEST_F(AbsorbancePlotsTest, TheMeniscusAbsorbanceIsShownAndReadyForTheTrailer) {
    show("", [&] { determine_meniscus_absorbance(view, {.coeff = {0.05}}, dialogue); });
    EXPECT_TRUE(shows({25, 50}, "A (Meniscus) =  .05 "));
    // Row 375 is 0.05 above the axis at 1000 pixels to the unit.
    EXPECT_EQ(count_pixels(COLOR_LIGHT_RED, {0, 375, 639, 375}), 423)
        << "from the meniscus to a step short of the bottom";
    EXPECT_EQ(printer.result_line, "The Ca for this evaluation is  .05 ");
}

}  // namespace
