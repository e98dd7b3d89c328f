/*
 * Draws plots and range marks on the screen, then checks single pixels, pixel counts and text
 * cells. Keys are handed to show or complete together with the function that draws and asks, and
 * the screen, the marks or the printed bytes are compared afterwards. The frame spans columns 49
 * to 629 and rows 35 to 425, that is 580 by 390 steps, and the expected positions follow from
 * that. Text cells are 8 by 16 pixels, counted from 1.
 */
#include "common/plot.h"

#include "common/cursor.h"
#include "tests/support/experiment.h"
#include "tests/support/harness.h"

namespace {

// The lowest y is just below 0, so its label shows whether values are floored: -.01 and not 0.
const PlotSeries SERIES{{6.75F, 7, 7.25F}, {1, -0.001F, 0.5F}};

// A dot is a cross of five pixels; the sum is 6 because its centre is counted in both strokes.
bool shows_dot(int x, int y, Color color = COLOR_WHITE) {
    return count_pixels(color, {x - 1, y, x + 1, y}) + count_pixels(color, {x, y - 1, x, y + 1}) == 6;
}

class PlotTest : public SuiteTest {
protected:
    std::function<void()> plot = [this] { plot_xy_with_rescale("Heading", SERIES, dialogue); };
};

TEST_F(PlotTest, TheExtremePointsLieOnTheFrame) {
    show("", plot);
    EXPECT_TRUE(shows({2, 7}, "Heading"));
    EXPECT_TRUE(shows_box({49, 35, 629, 425}, COLOR_WHITE));
    EXPECT_TRUE(shows_dot(49, 35));
    EXPECT_TRUE(shows_dot(339, 425));
    // The last point has y = .5, and 425 - 390 * .501 / 1.001 is 229.8, hence row 230.
    EXPECT_TRUE(shows_dot(629, 230));
    EXPECT_EQ(count_pixels(COLOR_WHITE, {0, 430, 639, 430}), 10) << "x ticks";
    EXPECT_EQ(count_pixels(COLOR_WHITE, {625, 36, 625, 424}), 9) << "right y ticks";
    EXPECT_EQ(pixel(45, 386), COLOR_WHITE);
    EXPECT_TRUE(
        shows({28, 4}, " 6.75          6.85          6.95          7.05          7.15          7.25 "));
    EXPECT_TRUE(shows({27, 1}, "-.01 "));
    // A fifth of the way up, y is .1992, which is floored to .19.
    EXPECT_TRUE(shows({22, 1}, " .19 "));
}

TEST_F(PlotTest, LabelsRoundOrFloorAndNeverWrap) {
    draw_plot_axes({6.125F, 123456, 0.999F, 1000.999F}, {});
    // 6.125 is exact in binary and goes to the even neighbour, 6.12, while the y labels are
    // floored.
    EXPECT_TRUE(shows({28, 4}, " 6.12 "));
    EXPECT_TRUE(shows({28, 74}, " 123456"));
    EXPECT_TRUE(shows({27, 1}, " .99 "));
    EXPECT_TRUE(shows({13, 1}, " 600.99 "));

    draw_plot_axes({0, 1, 0, 0.7F}, {});
    // Four fifths of 0.7F, taken in double precision, is .55999999; flooring that directly would
    // give .55.
    EXPECT_TRUE(shows({8, 1}, " .56 "));

    draw_plot({.title = std::string(200, 'h'),
               .window = {0, 12345.67F, 0.999F, 2},
               .labels = ROUNDED_LABELS,
               .draw_contents = [](auto) {}});
    EXPECT_TRUE(shows({27, 1}, " 1 "));
    // The nine characters start at column 72 so that they end at column 80; one further right
    // would wrap into the next row.
    EXPECT_TRUE(shows({28, 72}, " 12345.67"));
    EXPECT_TRUE(shows({2, 80}, "h"));
    EXPECT_EQ(count_pixels(COLOR_WHITE, {60, 36, 620, 47}), 0);
    EXPECT_EQ(count_pixels(COLOR_WHITE, {0, 448, 639, 479}), 0);
}

TEST_F(PlotTest, RescalingChangesOneAxisAtATime) {
    // The replies "yes" and "z" are refused and asked for again, while a capital Y counts as yes.
    // With x from 7 to 8, the point at 7.25 lands in column 49 + 580 / 4 = 194.
    const std::string keys = ".yes\ny\nz\nx\n7\n8\n.Y\ny\n-1.5\n.5\n";
    show(keys, plot);
    EXPECT_TRUE(shows_dot(194, 35)) << "a point on the limit is drawn";
    EXPECT_EQ(count_pixels(COLOR_WHITE, {52, 38, 624, 424}), 0);

    show(keys + ".y\nx\n1\n", plot);
    EXPECT_TRUE(shows_title(TITLE));
    EXPECT_TRUE(shows({6, 1}, "Which axis (X or Y)? x", COLOR_YELLOW));
    EXPECT_TRUE(shows({10, 1}, "Please input your maximum x-value? ", COLOR_YELLOW));
    EXPECT_TRUE(shows({18, 1}, "Do you want to rescale an axis (y/n) ? y"));
    EXPECT_TRUE(shows({24, 1}, "X-axis  7  to  8     Y-axis -1.5  to  .5 ", COLOR_YELLOW));
}

TEST_F(PlotTest, AFlatAxisPutsItsPointsInTheMiddle) {
    show("", [&] { plot_xy_with_rescale("", {{0, 1, 4}, {2, 2, 2}}, dialogue); });
    // With no spread in y there is nothing to divide by, so the points go to row 230, halfway
    // between 35 and 425.
    EXPECT_TRUE(shows_dot(194, 230));
    EXPECT_TRUE(shows({8, 1}, " 2 "));

    show(".y\nx\n7\n7\n", plot);
    EXPECT_TRUE(shows_dot(339, 425));
    // The span from -3e38 to 3.4e38 exceeds the largest single precision number, and the y limits
    // are given in reverse; the dialogue must still come to its end.
    complete(".y\nx\n-3e38\n3.402823e38\n.y\ny\n3e38\n-3e38\n" + PLOT, plot);
}

TEST_F(PlotTest, OnlySpacePrintsAndOnlyWithThePrinterOn) {
    complete(" n\n", plot);
    printer.printer_on = true;
    complete(".n\n", plot);
    EXPECT_EQ(printed(), "");
    complete(" n\n", plot);
    EXPECT_EQ(printed().size(), 41296);
}

TEST_F(PlotTest, ACurveIsJoinedOnlyBetweenPointsThatAreDrawn) {
    // One unit is one pixel here. The third point lies above the limit of 390, so the fourth has
    // no neighbour to be joined to.
    const PlotWindow window{0, 580, 0, 390};
    const PlotSeries curve{{100, 200, 300, 400}, {100, 100, 400, 100}};
    draw_plot_points(window, curve, {.color = 1, .joined = true});
    // The line of 101 pixels grows to 103 with the outer arms of its two dots, their upper and
    // lower arms add 4, and the lone dot adds 5.
    EXPECT_EQ(count_pixels(1), 103 + 4 + 5);
    draw_plot_points(window, curve, {.color = 2, .beyond_limits = true});
    EXPECT_TRUE(shows_dot(349, 25, 2));
    EXPECT_EQ(count_pixels(2), 20);
}

class CursorTest : public SuiteTest {
protected:
    MarkList marks;
    std::function<void()> mark = [this] {
        draw_plot_axes({0, 1, 0, 1}, {});
        marks = mark_ranges_with_cursor("Right ");
    };
};

// The cursor starts at column 1. M, t and H move it right by 1, 10 and 30; K, s and P move it left
// by the same steps. The second case runs 1 + 60 + 10 + 2 - 1 - 10 - 30 = 32. A step that would
// leave the range is dropped whole: H stops at 631, from where M still reaches 638.
TEST_F(CursorTest, MovesWithinTheScreenAndMarksWithSixKeys) {
    const std::vector<std::pair<std::string, int>> cases = {{"KsPxO", 1},
                                                            {"HHtMMKsPR", 32},
                                                            {repeated("H", 30) + "G", 631},
                                                            {repeated("t", 70) + repeated("M", 9) + "I", 638},
                                                            {"tsS", 1},
                                                            {"MQ", 2}};
    for (const auto& [keys, column] : cases) {
        complete(keys + "y\nn\n", mark);
        EXPECT_THAT(marks, ElementsAre(column));
    }
}

TEST_F(CursorTest, LeavesThePlotAsItWasAndKeepsMarksInTheirOrder) {
    // A mark takes two replies, one to confirm it and one to ask for another. The marks fall at
    // 301, 241 and 211, and the cursor ends at 221.
    const std::string keys = repeated("H", 10) + "Oy\ny\nPPOy\ny\nPOy\ny\nt";
    show(keys, mark);
    EXPECT_EQ(count_pixels(COLOR_YELLOW, {0, 0, 600, 479}), 480);
    EXPECT_EQ(pixel(221, 479), COLOR_YELLOW);
    EXPECT_EQ(pixel(31, 300), COLOR_BLACK);
    EXPECT_EQ(pixel(61, 425), COLOR_WHITE);
    // Marks are coloured in pairs: the first two share colour 10 and the third begins the next
    // pair with 11.
    EXPECT_THAT((std::vector{pixel(301, 300), pixel(241, 300), pixel(211, 300)}), ElementsAre(10, 10, 11));
    EXPECT_TRUE(shows({8, 37}, " 1 "));
    EXPECT_TRUE(shows({6, 9}, "Another Mark <y/n>"));
    EXPECT_TRUE(shows_box({603, 0, 639, 14}, COLOR_YELLOW));
    EXPECT_THAT(transcript(), EndsWith("\n 221 \n"));

    complete(keys + "Oy\nn\n", mark);
    EXPECT_THAT(marks, ElementsAre(301, 241, 211, 221));
}

TEST_F(CursorTest, AWithdrawnMarkLeavesNoLineEvenAtTheEdges) {
    // The withdrawn marks were at columns 5 and 635, close to the edges, and the confirmed one is
    // at 605.
    show("MMMMOn\n" + repeated("H", 21) + "On\nPOy\n", mark);
    EXPECT_EQ(count_pixels(COLOR_LIGHT_GREEN, {0, 200, 639, 200}), 1);
    EXPECT_EQ(pixel(605, 200), COLOR_LIGHT_GREEN);
    EXPECT_EQ(count_pixels(COLOR_WHITE, {630, 100, 639, 140}), 0) << "nor its number";
}

TEST_F(CursorTest, ARefusedReplyIsWipedAndTheFrameStaysWhole) {
    show("Oyes\n", [] { mark_ranges_with_cursor("Marking correkt <y/n> "); });
    EXPECT_TRUE(shows({4, 9}, "Marking correkt <y/n> ?    "));
    EXPECT_EQ(count_pixels(COLOR_LIGHT_GREEN, {275, 43, 275, 65}), 23);
}

TEST_F(CursorTest, EndsByItselfAfterThirtyMarks) {
    // No reply follows the last confirmation, because the thirtieth mark ends the marking without
    // asking for another.
    complete(repeated("ttOy\ny\n", 29) + "ttOy\n", mark);
    EXPECT_EQ(marks.size(), 30);
    // The pairs run through colours 10 to 15 and then 1 to 9, which passes over 0, the black
    // background. Column 241 holds mark 12, the end of the sixth pair.
    EXPECT_THAT((std::vector{pixel(241, 300), pixel(261, 300), pixel(601, 300)}), ElementsAre(15, 1, 9));
}

}  // namespace
