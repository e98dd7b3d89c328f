/*
 * Checks the text and drawing functions against the shared pixel screen of 640 x 480 and the
 * transcript of written text. Text is tested by its cells of 8 x 16 pixels, 80 columns by 30 rows,
 * and drawing by counting pixels of a color. The last test covers the conversion between UTF-8,
 * code page 437 and Unicode characters.
 */
#include <cmath>

#include "platform/code_page.h"
#include "tests/support/harness.h"

namespace {

using ScreenTest = SuiteTest;

TEST_F(ScreenTest, TextWrapsAfterColumn80AndScrollsBelowRow30) {
    place_cursor(28);
    // The line fills row 28 exactly, and its end moves the cursor down by one row, not by two.
    write_line(std::string(80, 'a'));
    write_text(std::string(80, 'b') + "c");
    EXPECT_TRUE(shows({29, 80}, "b"));
    EXPECT_TRUE(shows({30, 1}, "c"));

    write_line();
    EXPECT_TRUE(shows({27, 80}, "a"));
    EXPECT_TRUE(shows({29, 1}, "c"));
    // These are the pixel rows of text row 30, which scrolling must leave blank.
    EXPECT_EQ(count_pixels(COLOR_WHITE, {0, 464, 639, 479}), 0);
    // The wrap on the screen puts no line break into the transcript.
    EXPECT_THAT(transcript(), EndsWith("a\n" + std::string(80, 'b') + "c\n"));
}

TEST_F(ScreenTest, ACharacterPaintsItsWholeCell) {
    std::ranges::fill(screen().pixels, COLOR_LIGHT_RED);
    set_text_color(COLOR_YELLOW);
    place_cursor(2, 3);
    write_text("°");
    EXPECT_TRUE(shows({2, 3}, "°", COLOR_YELLOW));
    EXPECT_GT(count_pixels(COLOR_YELLOW), 0);
    // The background of the cell is painted too, so exactly 8 x 16 red pixels are gone.
    EXPECT_EQ(count_pixels(COLOR_LIGHT_RED), 640 * 480 - 8 * 16);
}

TEST_F(ScreenTest, PlacingTheCursorStartsALineOfTheTranscript) {
    write_text("one");
    place_cursor(5);
    // No text was written since the last move, so this one adds no empty line to the transcript.
    place_cursor(6);
    write_text("20 °C");
    clear_screen();
    EXPECT_EQ(transcript(), "one\n20 °C\n");
}

TEST_F(ScreenTest, DrawingIsClippedHoweverFarOff) {
    draw_line(1e30, 1e30, 10, 10, 1);
    // The diagonal is visible from 10 to 479, which makes 470 pixels.
    EXPECT_EQ(count_pixels(1), 470);
    EXPECT_EQ(pixel(479, 479), 1);

    draw_line(-1e300, 5, 1e300, 5, 2);
    EXPECT_EQ(count_pixels(2), 640);

    draw_line(0, 0, NAN, 5, 3);
    draw_line(-5, -1e12, -5, 1e12, 3);
    draw_dot(INFINITY, 1e19, 3);
    draw_dot(640, 479, 3);
    // Lines and dots with NAN or infinite coordinates draw nothing, nor does the line in column
    // -5. The dot centered just right of the screen leaves one pixel.
    EXPECT_EQ(count_pixels(3), 1);
}

TEST_F(ScreenTest, PositionsRoundTiesToEven) {
    draw_dot(100.5, 101.5, 1);
    // 100.5 becomes 100 and 101.5 becomes 102, so the dot fills five pixels of the square around
    // (100, 102).
    EXPECT_EQ(count_pixels(1, {99, 101, 101, 103}), 5);
}

TEST(CodePage, KeepsAnyLetterOfAPathAndMapsWhatTheScreenHas) {
    EXPECT_EQ(decode_text("aä€😀"), U"aä€😀");
    EXPECT_EQ(encode_text(U"aä€😀"), "aä€😀");
    EXPECT_EQ(decode_text("\x84x\xC0\x8A\xE1"), U"äx└èß");  // no UTF-8, so code page 437
    EXPECT_EQ(to_code_page(U'°'), 0xF8);
    EXPECT_EQ(to_code_page(U'€'), '?');
}

}  // namespace
