// The printed report: whether there is one, its header and its end.
#pragma once

#include <string>
#include <vector>

#include "common/graph_page.h"
#include "common/page_setup.h"
#include "common/run_parameters.h"

struct PrinterChoice {
    int prompt_row = 14;
    bool beeps = true;  // once for on, twice for off
};

// Writes its lines from the cursor on.
PrinterState ask_printer_choice(const PrinterChoice& form = {});

struct PrinterReportHeader {
    PclPageSetup page_setup = PclPageSetup::long_form;
    std::string_view heading;
    std::vector<std::string> lines;  // each printed after an empty one
};

// These two do nothing when the printer is off.
void print_report_header(PrinterState& printer, const PrinterReportHeader& header);
void send_final_form_feed(const PrinterState& printer);

void print_rule();

// The line filled with blanks up to a column (from 1). One that is past it goes on in a new line.
std::string tab_to(const std::string& line, std::size_t column);

// Lines that several headers and trailers share.
std::string two_columns(const std::string& left, const std::string& right);
std::string date_and_run_line(const RunParameters& run);
std::string speed_and_temperature_line(const RunParameters& run, std::string_view speed_unit = " RPM",
                                       std::string_view temperature_unit = "degree C");
std::string baseline_and_bottom_line(const RunParameters& run);
std::string radii_line(const RunParameters& run);
std::string density_line(const RunParameters& run, std::string_view unit = " g/ml");
std::string ca_result_line(float meniscus_absorbance);
std::string fringe_result_line(float fm_value, float j_bottom, float j_initial);
