/*
 * Lets the user walk a yellow vertical line across the plot with the keyboard and collects the
 * columns at which it is stopped. In mark_ranges_with_cursor, move_cursor yields a column,
 * draw_mark paints it, and two questions decide whether it is kept and whether another follows.
 * The line and the mark are drawn over a strip of pixels saved just before, so that the line can
 * move on and a refused mark can be taken back.
 */
#include "common/cursor.h"

#include <algorithm>
#include <optional>

#include "common/numbers.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "platform/font.h"
#include "platform/keyboard.h"

namespace {

constexpr int MARK_NUMBER_ROW = 8;
constexpr int MARK_REACH = 13;  // pixels to either side that a mark's number may cover
// Free to serve as a signal, since no key that moves the cursor gives a step of 0.
constexpr int MARK_KEY = 0;

// Pixels to the right, MARK_KEY, or nothing for a key that has no meaning here.
std::optional<int> step_of(char32_t key) {
    switch (key) {
        case KEY_LEFT:
            return -1;
        case KEY_RIGHT:
            return 1;
        case KEY_CTRL_LEFT:
            return -10;
        case KEY_CTRL_RIGHT:
            return 10;
        case KEY_DOWN:
            return -30;
        case KEY_UP:
            return 30;
        case KEY_END:
        case KEY_INSERT:
        case KEY_HOME:
        case KEY_PAGE_UP:
        case KEY_DELETE:
        case KEY_PAGE_DOWN:
            return MARK_KEY;
        default:
            return std::nullopt;
    }
}

SavedPixels save_strip(int left, int right) {
    return save_pixels({left, 0, right, SCREEN_HEIGHT - 1});
}

int show_cursor_until_step(int column) {
    const SavedPixels under_cursor = save_strip(column, column);
    draw_line(column, 0, column, SCREEN_HEIGHT - 1, COLOR_YELLOW);
    std::optional<int> step;
    while (!step) {
        step = step_of(read_key().character);
    }
    restore_pixels(under_cursor);
    return *step;
}

void draw_read_out(int column) {
    write_plot_label({1, 76}, number_item(column));
    draw_rectangle({603, 0, 639, 14}, COLOR_YELLOW);
    draw_rectangle({604, 1, 638, 13}, COLOR_LIGHT_GREEN);
}

// Returns the column at which a mark key was pressed.
int move_cursor(int column) {
    for (;;) {
        const int step = show_cursor_until_step(column);
        // A step that would leave the range is dropped whole, not shortened: at column 20 a step
        // of -30 leaves the cursor at 20.
        if (column + step >= FIRST_CURSOR_COLUMN && column + step <= LAST_CURSOR_COLUMN) {
            column += step;
        }
        // Drawn while the cursor line is off the screen; otherwise restoring the strip could bring
        // back pixels of the old read-out.
        draw_read_out(column);
        if (step == MARK_KEY) {
            return column;
        }
    }
}

// Each pair of marks has its colour: 10 to 15, then 1 to 9.
void draw_mark(int column, std::size_t number) {
    // Marks 1 and 2 give pair 1 and colour 9 % 15 + 1 = 10; marks 13 and 14 give pair 7 and wrap
    // round to colour 1.
    const std::size_t pair = (number + 1) / 2;
    draw_line(column, PLOT_TOP, column, PLOT_BOTTOM, static_cast<Color>((8 + pair) % 15 + 1));
    write_plot_label({MARK_NUMBER_ROW, std::max(column / CELL_WIDTH, 1)}, number_item(number));
}

bool ask_in_box(std::string_view question, int row, const Box& box, Color color) {
    return ask_yes_no(question, [&] {
        draw_rectangle(box, color);
        place_cursor(row, 9);
    });
}

}  // namespace

MarkList mark_ranges_with_cursor(std::string_view marking_question) {
    MarkList marks;
    for (int column = FIRST_CURSOR_COLUMN;;) {
        column = move_cursor(column);
        const SavedPixels under_mark =
            save_strip(column >= MARK_REACH ? column - MARK_REACH : column, column + MARK_REACH);
        draw_mark(column, marks.size() + 1);
        // After a refusal the search goes on from the same column, and the next mark gets the same
        // number because the list has not grown.
        if (!ask_in_box(marking_question, 4, {57, 43, 275, 65}, COLOR_LIGHT_GREEN)) {
            restore_pixels(under_mark);
            continue;
        }
        marks.push_back(column);
        if (marks.size() == MAX_MARKS ||
            !ask_in_box("Another Mark <y/n> ", 6, {57, 77, 275, 97}, COLOR_LIGHT_RED)) {
            return marks;
        }
    }
}
