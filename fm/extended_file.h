#pragma once

#include <string>

#include "common/plot_frame.h"

// An ExtendedDataFile: its two header lines make it read like an instrument's interference file.
void write_extended_file(const std::string& output_file_name, const PlotSeries& series);
