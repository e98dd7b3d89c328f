// The frame that every text page shares.
#pragma once

#include <string_view>
#include <vector>

#include "platform/screen.h"

inline constexpr int PAGE_TEXT_ROW = 6;
inline constexpr int QUESTION_ROW = 18;

struct ProgramTitle {
    std::string_view text;
    int column = 0;
    int box_left = 0;  // pixels
    int box_right = 0;
};

// Clears the screen and draws the title in its box, and the byline.
void draw_title_block(const ProgramTitle& title);

// The title block, with the cursor placed for the page's text.
void start_page(const ProgramTitle& title);

// The yellow rule, with the cursor placed for a question below it.
void draw_question_rule();

using Lines = std::vector<std::string_view>;

// Leaves the text colour white.
void write_lines(const Lines& lines, Color color = COLOR_WHITE);
