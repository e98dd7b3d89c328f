/*
 * Draws what the text pages have in common: the boxed title, the byline at the bottom, and lines
 * of text in a chosen colour. start_page builds on draw_title_block, which clears the screen and
 * so has to come before anything else on the page.
 */
#include "common/pages.h"

namespace {

constexpr int TITLE_ROW = 2;
constexpr int TITLE_BOX_TOP = 12;
constexpr int TITLE_BOX_BOTTOM = 35;
constexpr int BYLINE_ROW = 28;
constexpr int BYLINE_COLUMN = 62;
constexpr int QUESTION_RULE_Y = 250;

void draw_byline_box() {
    place_cursor(BYLINE_ROW, BYLINE_COLUMN);
    write_line("KELMO & VEK suite");
    draw_rectangle({480, 426, 638, 450}, COLOR_YELLOW);
    draw_rectangle({479, 425, 639, 451}, COLOR_LIGHT_GREEN);
    draw_rectangle({481, 427, 637, 449}, COLOR_LIGHT_GREEN);
}

}  // namespace

void draw_title_block(const ProgramTitle& title) {
    clear_screen();
    place_cursor(TITLE_ROW, title.column);
    write_line(title.text);
    draw_rectangle({title.box_left, TITLE_BOX_TOP, title.box_right, TITLE_BOX_BOTTOM}, COLOR_LIGHT_RED);
    draw_byline_box();
}

void start_page(const ProgramTitle& title) {
    draw_title_block(title);
    // Placed last, because writing the byline has moved the cursor to the bottom of the screen.
    place_cursor(PAGE_TEXT_ROW);
}

void draw_question_rule() {
    draw_line(1, QUESTION_RULE_Y, SCREEN_WIDTH, QUESTION_RULE_Y, COLOR_YELLOW);
    place_cursor(QUESTION_ROW);
}

void write_lines(const Lines& lines, Color color) {
    set_text_color(color);
    for (const std::string_view line : lines) {
        write_line(line);
    }
    set_text_color(COLOR_WHITE);
}
