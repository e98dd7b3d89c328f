#include "fm/extended_file.h"

#include "common/xy_file.h"
#include "platform/files.h"

namespace {

// No program reads these values, but the comma makes the three text fields that the reader skips.
constexpr std::string_view HEADER =
    "cm/pixel:   0,Sample\r\n"
    "1 25 60000 0000651 2100000 600 60\r\n";

}  // namespace

void write_extended_file(const std::string& output_file_name, const PlotSeries& series) {
    write_file(output_file_name, std::string(HEADER) + xy_lines(series.x, series.y, "     "));
}
