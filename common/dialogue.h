#pragma once

#include <string_view>

#include "common/graph_page.h"
#include "common/pages.h"

// What the shared pages and plots need of the program that shows them.
struct Dialogue {
    ProgramTitle title;
    PrinterState& printer;
    std::string_view marking_question = "Marking correkt <y/n> ";  // spelt so in all programs but one
};
