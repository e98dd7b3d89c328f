/*
 * Presents the screen's colour indexes as planar video memory, one bit of each pixel per plane.
 */
#include "platform/video.h"

#include "platform/screen.h"

namespace {

constexpr int SCREEN_MODE = 0x12;

std::uint8_t read_screen_plane(std::uint16_t /*segment*/, std::uint16_t offset, int plane) {
    const std::vector<Color>& pixels = screen().pixels;
    unsigned byte = 0;
    for (std::size_t bit = 0; bit < 8; ++bit) {
        // The leftmost pixel ends in bit 7; offset 80 covers pixels 640 to 647, where row two
        // begins.
        byte = byte << 1 | (pixels.at(offset * std::size_t{8} + bit) >> plane & 1U);
    }
    return static_cast<std::uint8_t>(byte);
}

}  // namespace

VideoAdapter screen_adapter() {
    return {.mode = SCREEN_MODE, .read_memory = read_screen_plane};
}
