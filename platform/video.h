// The display adapter as the hard copy sees it.
#pragma once

#include <cstdint>
#include <functional>

// Low byte of the display controller's port address.
inline constexpr std::uint8_t MONOCHROME_CONTROLLER = 0xB4;
inline constexpr std::uint8_t COLOR_CONTROLLER = 0xD4;

struct VideoAdapter {
    std::uint8_t controller = COLOR_CONTROLLER;
    int mode = 0;
    // The status port of a monochrome controller; its bit 7 alternates on Hercules graphics.
    std::function<std::uint8_t()> read_status;
    // A byte of video memory. Modes without colour planes have plane 0 only.
    std::function<std::uint8_t(std::uint16_t segment, std::uint16_t offset, int plane)> read_memory;
};

// The suite's own screen: mode 12h, four planes of 80 bytes per row.
VideoAdapter screen_adapter();
