#pragma once

#include <array>
#include <cstdint>

inline constexpr int CELL_WIDTH = 8;
inline constexpr int CELL_HEIGHT = 16;

// One byte per pixel row, top row first, bit 7 leftmost.
using Glyph = std::array<std::uint8_t, CELL_HEIGHT>;

// Indexed by code page 437. make_font_table writes the table at build time.
extern const std::array<Glyph, 256> FONT;
