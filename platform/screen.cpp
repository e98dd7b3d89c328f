/*
 * Paints text and lines as colour indexes into one array in memory, which every function here
 * reaches through screen(). Text is decoded, painted cell by cell at the shared cursor, and also
 * handed undecoded to the transcript. Lines go from draw_line through walk_line to set_pixel,
 * which does the final clipping. Nothing here puts the pixels into a window.
 */
#include "platform/screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/code_page.h"
#include "platform/font.h"
#include "platform/streams.h"
#include "platform/window.h"

namespace {

// For each row of a glyph, its eight pixels as FFh (ink) or 0, so that a row is painted in one store.
constexpr auto INK_MASKS = [] {
    std::array<std::array<std::uint8_t, CELL_WIDTH>, 256> masks{};
    for (std::size_t bits = 0; bits < masks.size(); ++bits) {
        for (std::size_t x = 0; x < CELL_WIDTH; ++x) {
            // Bit 7 is the leftmost pixel: C0h gives FFh for x = 0 and x = 1, and 0 for the other
            // six.
            masks[bits][x] = (bits << x & 0x80) != 0 ? 0xFF : 0;
        }
    }
    return masks;
}();

Color* pixel_at(int x, int y) {
    return screen().pixels.data() + std::ptrdiff_t{y} * SCREEN_WIDTH + x;
}

// The position is a whole number, of any size.
void set_pixel(double x, double y, Color color) {
    // The test is made on the doubles, since converting one that does not fit into an int is
    // undefined.
    if (x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT) {
        *pixel_at(static_cast<int>(x), static_cast<int>(y)) = color;
    }
}

// Nothing is clipped here: the cell must lie on the grid, which paint_text ensures by starting a
// new row first.
void paint_character(TextCell cell, char32_t character) {
    // The product repeats the colour in all eight bytes, so 0Ch becomes 0C0C0C0C0C0C0C0Ch. Where
    // the mask is 0 the pixel turns black, so a character also erases what was under it.
    const std::uint64_t ink = screen().text_color * std::uint64_t{0x0101010101010101};
    Color* const corner = pixel_at((cell.column - 1) * CELL_WIDTH, (cell.row - 1) * CELL_HEIGHT);
    const Glyph& glyph = FONT[to_code_page(character)];
    for (std::size_t y = 0; y < CELL_HEIGHT; ++y) {
        std::uint64_t row = 0;
        std::memcpy(&row, INK_MASKS[glyph[y]].data(), CELL_WIDTH);
        row &= ink;
        std::memcpy(corner + y * SCREEN_WIDTH, &row, CELL_WIDTH);
    }
}

void start_next_row() {
    TextCell& cursor = screen().cursor;
    cursor.column = 1;
    if (cursor.row < TEXT_ROWS) {
        ++cursor.row;
        return;
    }
    std::vector<Color>& pixels = screen().pixels;
    // On the last row the cursor stays and the picture moves up by 16 * 640 = 10240 pixels.
    // shift_left returns the end of what it moved, which is where the freed row begins.
    const auto last_row =
        std::shift_left(pixels.begin(), pixels.end(), std::ptrdiff_t{CELL_HEIGHT} * SCREEN_WIDTH);
    std::fill(last_row, pixels.end(), COLOR_BLACK);
}

// Calls visit(u, v) for each whole u of the line that lies on the screen; u is its longer direction.
void walk_line(double u1, double v1, double u2, double v2, auto visit) {
    // Measured from the nearer end, the line stays exact however far away the other one is.
    if (std::abs(u2) < std::abs(u1)) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    // As u is the longer direction, equal ends mean a single point, and the division would be 0 /
    // 0.
    const double slope = u1 == u2 ? 0 : (v2 - v1) / (u2 - u1);
    const int first = static_cast<int>(std::clamp<double>(std::min(u1, u2), 0, SCREEN_WIDTH));
    // The lower limit of -1 makes the loop empty for a line wholly before the screen: from -9 to
    // -3, first is 0 and last is -1. Steps beyond the far edge are dropped by set_pixel.
    const int last = static_cast<int>(std::clamp<double>(std::max(u1, u2), -1, SCREEN_WIDTH));
    for (int u = first; u <= last; ++u) {
        // Each v is computed afresh, so no error adds up. From (0, 0) to (4, 2) the slope is 0.5
        // and v runs 0, 0, 1, 2, 2.
        visit(u, std::rint(v1 + (u - u1) * slope));
    }
}

}  // namespace

Screen& screen() {
    static Screen the_screen;
    return the_screen;
}

void clear_screen() {
    std::memset(screen().pixels.data(), COLOR_BLACK, screen().pixels.size());
    place_cursor(1);
}

void place_cursor(int row, int column) {
    screen().cursor = {std::clamp(row, 1, TEXT_ROWS), std::clamp(column, 1, TEXT_COLUMNS)};
    start_transcript_line();
}

void set_text_color(Color color) {
    screen().text_color = color;
}

void write_text(std::string_view text) {
    paint_text(decode_text(text));
    transcribe(text);
}

void write_line(std::string_view text) {
    write_text(text);
    write_text("\n");
}

void write_cut_line(TextCell start, std::string_view text) {
    place_cursor(start.row, start.column);
    // Cut after decoding, so characters are counted and not bytes: from column 75, 81 - 75 = 6 of
    // them fit. The transcript still gets the whole text.
    paint_text(decode_text(text).substr(0, TEXT_COLUMNS + 1 - screen().cursor.column));
    transcribe(text);
    // From row 30 this asks for row 31, which place_cursor clamps to 30 instead of scrolling.
    place_cursor(start.row + 1);
}

void paint_text(std::u32string_view characters) {
    TextCell& cursor = screen().cursor;
    for (const char32_t character : characters) {
        // The wrap waits for the next character, so 80 characters and a '\n' take one row and not
        // two.
        if (character == '\n' || cursor.column > TEXT_COLUMNS) {
            start_next_row();
        }
        if (character != '\n') {
            paint_character(cursor, character);
            ++cursor.column;
        }
    }
}

void draw_line(double x1, double y1, double x2, double y2, Color color) {
    for (double* coordinate : {&x1, &y1, &x2, &y2}) {
        if (!std::isfinite(*coordinate)) {
            return;
        }
        *coordinate = std::rint(*coordinate);
    }
    // Stepping along the longer direction leaves no gaps; steep lines therefore go in with x and y
    // exchanged.
    if (std::abs(x2 - x1) >= std::abs(y2 - y1)) {
        walk_line(x1, y1, x2, y2, [color](double x, double y) { set_pixel(x, y, color); });
    } else {
        walk_line(y1, x1, y2, x2, [color](double y, double x) { set_pixel(x, y, color); });
    }
}

void draw_dot(double x, double y, Color color) {
    x = std::rint(x);
    y = std::rint(y);
    for (const int step : {-1, 0, 1}) {
        set_pixel(x + step, y, color);
        set_pixel(x, y + step, color);
    }
}

void draw_rectangle(const Box& box, Color color) {
    draw_line(box.left, box.top, box.right, box.top, color);
    draw_line(box.left, box.bottom, box.right, box.bottom, color);
    draw_line(box.left, box.top, box.left, box.bottom, color);
    draw_line(box.right, box.top, box.right, box.bottom, color);
}

SavedPixels save_pixels(const Box& box) {
    // A box wholly off the screen ends up with left beyond right or top beyond bottom, so both
    // loops are empty and nothing is saved.
    SavedPixels saved{.box = {std::max(box.left, 0), std::max(box.top, 0),
                              std::min(box.right, SCREEN_WIDTH - 1),
                              std::min(box.bottom, SCREEN_HEIGHT - 1)}};
    for (int y = saved.box.top; y <= saved.box.bottom; ++y) {
        for (int x = saved.box.left; x <= saved.box.right; ++x) {
            saved.pixels.push_back(*pixel_at(x, y));
        }
    }
    return saved;
}

void restore_pixels(const SavedPixels& saved) {
    // Relies on the clipped box and the row-by-row order of save_pixels, with one stored pixel for
    // each position.
    auto next = saved.pixels.begin();
    for (int y = saved.box.top; y <= saved.box.bottom; ++y) {
        for (int x = saved.box.left; x <= saved.box.right; ++x) {
            *pixel_at(x, y) = *next++;
        }
    }
}

void beep() {
    if (window_is_open()) {
        sound_tone();
    } else {
        transcribe_bell();
    }
}
