/*
 * Reads keys and edited lines from the window or, when none is open, from the input stream. Both
 * sources feed the same key handling, so a line read from the stream obeys the editing characters
 * as well. In the window, an unfinished line is painted as a draft over a saved copy of the
 * screen, and the finished one is painted by read_line for both sources. The place and length of
 * the last reply are kept between calls, so that a repeated question can wipe it.
 */
#include "platform/keyboard.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/streams.h"
#include "platform/window.h"

namespace {

constexpr char32_t RUBOUT = 0x7F;
constexpr int READING_PAUSE_MS = 3000;

// The caret is an index into the text from 0 to its length, where the length itself means behind
// the last character. The key functions keep it in this range.
struct TypedLine {
    std::u32string text;
    std::size_t caret = 0;
};

void apply_extended_key(TypedLine& line, char32_t key) {
    if (key == KEY_LEFT && line.caret > 0) {
        --line.caret;
    } else if (key == KEY_RIGHT && line.caret < line.text.size()) {
        ++line.caret;
    } else if (key == KEY_HOME) {
        line.caret = 0;
    } else if (key == KEY_END) {
        line.caret = line.text.size();
    } else if (key == KEY_DELETE) {
        // With the caret at the end this erases nothing.
        line.text.erase(line.caret, 1);
    }
}

void apply_key(TypedLine& line, Key key) {
    if (key.extended) {
        apply_extended_key(line, key.character);
    } else if (key.character == KEY_ESCAPE) {
        // Escape empties the line and puts the caret back to 0.
        line = {};
    } else if (key.character == KEY_BACKSPACE || key.character == RUBOUT) {
        if (line.caret > 0) {
            line.text.erase(--line.caret, 1);
        }
    } else if (key.character >= KEY_SPACE || key.character == KEY_TAB) {
        // A tab goes in as one space, since max lifts 9 to 32. Other control characters are
        // dropped.
        line.text.insert(line.caret++, 1, std::max(key.character, KEY_SPACE));
    }
}

// Paints the unfinished line, with the text cursor as an underline.
void paint_draft(const TypedLine& line) {
    // The added blank gives the caret a cell of its own at the end of the line.
    paint_text(line.text + U' ');
    // Counted back from the end of the line, which is right even when the screen has scrolled.
    const TextCell end = screen().cursor;
    const int behind_caret = static_cast<int>(line.text.size() - line.caret) + 1;
    // Cells are numbered from 0 across the rows, so the caret may lie in an earlier row than the
    // end. For "abc" typed from column 5 with the caret before b, the end is column 9 and the
    // caret lies 3 cells back, in column 6.
    const int cell = (end.row - 1) * TEXT_COLUMNS + end.column - 1 - behind_caret;
    const int left = cell % TEXT_COLUMNS * CELL_WIDTH;
    const int bottom = (cell / TEXT_COLUMNS + 1) * CELL_HEIGHT - 2;
    draw_rectangle({left, bottom - 1, left + CELL_WIDTH - 1, bottom}, screen().text_color);
}

TypedLine type_in_window() {
    const Screen page = screen();
    TypedLine line;
    for (;;) {
        paint_draft(line);
        const Key key = read_key();
        // Restoring the page removes the draft and undoes any scrolling it caused. It happens
        // before the test for Enter, so the caller gets the screen as it was before typing.
        screen() = page;
        if (key.character == KEY_ENTER) {
            return line;
        }
        apply_key(line, key);
    }
}

TypedLine type_on_stream() {
    TypedLine line;
    for (const char32_t character : decode_text(read_stream_line())) {
        apply_key(line, {character});
    }
    return line;
}

struct Reply {
    TextCell start;
    std::size_t length = 0;
};

Reply last_reply;

// A question that is asked again in place would otherwise show "nes" for "n" typed over "yes". Only the
// letters go, as a frame that the reply ran into has been drawn anew by now.
void wipe_reply_at_cursor() {
    if (screen().cursor == last_reply.start) {
        const int left = (last_reply.start.column - 1) * CELL_WIDTH;
        const int top = (last_reply.start.row - 1) * CELL_HEIGHT;
        const int width = static_cast<int>(last_reply.length) * CELL_WIDTH;
        SavedPixels cells = save_pixels({left, top, left + width - 1, top + CELL_HEIGHT - 1});
        // Pixels of other colours stay. A reply drawn in an earlier text colour would not match.
        std::ranges::replace(cells.pixels, screen().text_color, COLOR_BLACK);
        restore_pixels(cells);
    }
}

}  // namespace

Key read_key() {
    return window_is_open() ? read_window_key(screen().pixels) : read_stream_key();
}

void pause_for_reading() {
    // Stream input goes on at once, and none of it is used up by the pause.
    if (window_is_open()) {
        await_window_key(screen().pixels, READING_PAUSE_MS);
    }
}

std::string read_line() {
    wipe_reply_at_cursor();
    const TypedLine line = window_is_open() ? type_in_window() : type_on_stream();
    // Recorded before the reply is painted, while the cursor still stands where the reply begins.
    last_reply = {screen().cursor, line.text.size()};
    paint_text(line.text + U'\n');
    std::string reply = encode_text(line.text);
    transcribe_reply(reply);
    return reply;
}
