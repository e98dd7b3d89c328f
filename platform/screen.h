// The screen: 640 x 480 pixels in 16 colours with an 80 x 30 text grid over them. It lives in memory;
// the window shows it whenever the program waits for a key. All drawing is clipped.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

inline constexpr int SCREEN_WIDTH = 640;
inline constexpr int SCREEN_HEIGHT = 480;
inline constexpr int TEXT_COLUMNS = 80;
inline constexpr int TEXT_ROWS = 30;

// An index into the 16 standard colours.
using Color = std::uint8_t;
inline constexpr Color COLOR_BLACK = 0;
inline constexpr Color COLOR_LIGHT_GREEN = 10;
inline constexpr Color COLOR_LIGHT_CYAN = 11;
inline constexpr Color COLOR_LIGHT_RED = 12;
inline constexpr Color COLOR_LIGHT_MAGENTA = 13;
inline constexpr Color COLOR_YELLOW = 14;
inline constexpr Color COLOR_WHITE = 15;

// Rows and columns count from 1.
struct TextCell {
    int row = 1;
    int column = 1;
    bool operator==(const TextCell&) const = default;
};

// Pixels count from 0 at the top left; all four edges belong to the box.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Screen {
    std::vector<Color> pixels = std::vector<Color>(std::size_t{SCREEN_WIDTH} * SCREEN_HEIGHT);  // row by row
    TextCell cursor;  // in column 81 after a full row: the next character starts the next row
    Color text_color = COLOR_WHITE;
};

Screen& screen();

void clear_screen();
void place_cursor(int row, int column = 1);
void set_text_color(Color color);

// '\n' ends the line. Text goes on in the next row after column 80 and scrolls the screen below row 30.
void write_text(std::string_view text);
void write_line(std::string_view text = {});

// A line that must not disturb a picture: it is cut at column 80 and never scrolls.
void write_cut_line(TextCell start, std::string_view text);

// As write_text, but for the eye only: the transcript on standard output does not get it.
void paint_text(std::u32string_view characters);

// Positions are rounded to the nearest pixel, ties to even, and may lie any distance off the screen.
void draw_line(double x1, double y1, double x2, double y2, Color color);

// A circle of radius 0 inside one of radius 1.
void draw_dot(double x, double y, Color color);

void draw_rectangle(const Box& box, Color color);

struct SavedPixels {
    Box box;
    std::vector<Color> pixels;
};

SavedPixels save_pixels(const Box& box);
void restore_pixels(const SavedPixels& saved);

void beep();
