/*
 * Formats parallel x and y values as lines of text and saves them with a comma as separator.
 */
#include "common/xy_file.h"

#include "common/numbers.h"
#include "platform/files.h"

std::string xy_lines(std::span<const float> x, std::span<const float> y, std::string_view separator) {
    std::string lines;
    // The count comes from x, so y must hold at least as many values.
    for (std::size_t i = 0; i < x.size(); ++i) {
        lines.append(number_item(x[i])).append(separator).append(number_item(y[i])).append("\r\n");
    }
    return lines;
}

void write_xy_file(const std::string& output_file_name, std::span<const float> x, std::span<const float> y) {
    write_file(output_file_name, xy_lines(x, y, ","));
}
