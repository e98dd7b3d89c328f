#pragma once

#include <span>
#include <string>

#include "common/pages.h"

struct ResultTablePrintout {
    std::string heading;
    std::span<const float> radius;
    std::span<const float> kelmo_value;
    std::span<const float> mw_app;
    std::span<const float> mz_app;
};

// Asks, and prints the table on request even when the printer was not chosen at the start.
void offer_result_table(const ResultTablePrintout& table, const ProgramTitle& title);
