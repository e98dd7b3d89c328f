// Hard copies, three to a printed page.
#pragma once

#include <optional>
#include <string>

inline constexpr int GRAPHS_PER_PAGE = 3;

struct PrinterState {
    bool printer_on = false;
    int graphs_printed = 0;  // the report header counts as the first
    // Closes each full page. The program keeps it up to date as its results come in.
    std::optional<std::string> result_line;
};

// Copies the screen to the printer, and sends the GraphPageTrailer when that fills the page.
void print_graph_page(PrinterState& printer);

// The GraphPageTrailer: an empty line and the result line, if there is one, then a form feed.
void print_graph_page_trailer(const std::optional<std::string>& result_line);

void send_form_feed();
