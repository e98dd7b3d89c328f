// Raster copy of the screen on the printer.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/printer.h"
#include "platform/video.h"

struct HardCopyDevices {
    VideoAdapter video = screen_adapter();
    std::function<std::uint8_t(int port, std::uint8_t byte)> print = print_character;
};

// A resolution of three characters ("150" dots per inch) gives a PCL raster graphic, any other an Epson
// 8-pin graphic, turned a quarter turn clockwise. With shading the colours are dithered; without it every
// pixel that is not black prints. The copy stops silently at the first byte that printer number
// `printer_number` (from 1) refuses, and sets that number to -1. A text mode sends nothing.
void dump_screen_to_printer(std::string_view resolution, int& printer_number, bool shading,
                            const HardCopyDevices& devices = {});
