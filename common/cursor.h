// The graphics cursor: a vertical line with which the user marks pixel columns of a plot.
#pragma once

#include <string_view>
#include <vector>

inline constexpr int FIRST_CURSOR_COLUMN = 1;
inline constexpr int LAST_CURSOR_COLUMN = 638;
inline constexpr std::size_t MAX_MARKS = 30;

// Pixel columns in the order they were set. Marks 1 and 2, 3 and 4 and so on bound the ranges.
using MarkList = std::vector<int>;

// Works on the plot that is on the screen. The user confirms each mark by answering the question.
MarkList mark_ranges_with_cursor(std::string_view marking_question);
