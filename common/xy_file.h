// Result files: one line per point, ended by CR LF.
#pragma once

#include <span>
#include <string>
#include <string_view>

// x and y of each point as number items, with the separator between them.
std::string xy_lines(std::span<const float> x, std::span<const float> y, std::string_view separator);

// An XyTextFile: a comma between x and y, and no header.
void write_xy_file(const std::string& output_file_name, std::span<const float> x, std::span<const float> y);
