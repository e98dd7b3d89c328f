#include "common/hard_copy.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using Offset = std::uint16_t;  // into video memory; steps wrap round at 64 KiB

// One byte per colour plane; a dot prints where the mask has its bit.
using Masks = std::array<std::uint8_t, 4>;

// By row phase. The phase counts down from 3 at the first row read.
constexpr std::array<Masks, 4> DITHER_MASKS = {{
    {0x01, 0x54, 0xEE, 0x00},
    {0x10, 0x2A, 0xDD, 0x00},
    {0x04, 0x15, 0xBB, 0x40},
    {0x40, 0x8A, 0x77, 0x00},
}};
constexpr Masks SOLID_MASKS = {0xFF, 0xFF, 0xFF, 0xFF};

struct VideoMemory {
    const VideoAdapter& video;
    std::uint16_t segment;

    std::uint8_t byte(Offset offset, int plane = 0) const {
        return video.read_memory(segment, offset, plane);
    }
};

// Each reader forms eight dots, the leftmost in bit 7, and leaves the offset at the last byte it read.
using PixelReader = std::uint8_t (*)(const VideoMemory& memory, Offset& offset, const Masks& masks);

std::uint8_t read_pixels_1bpp(const VideoMemory& memory, Offset& offset, const Masks& /*masks*/) {
    return memory.byte(offset);
}

std::uint8_t read_pixels_2bpp(const VideoMemory& memory, Offset& offset, const Masks& masks) {
    const std::array<std::uint8_t, 4> mask_of_color = {0, masks[0], masks[1], 0xFF};
    const unsigned left_pixels = memory.byte(offset);
    const unsigned pixels = left_pixels << 8 | memory.byte(++offset);
    unsigned dots = 0;
    for (int bit = 0; bit < 8; ++bit) {
        dots |= mask_of_color[pixels >> 2 * bit & 3] & 1U << bit;
    }
    return static_cast<std::uint8_t>(dots);
}

std::uint8_t read_pixels_planar(const VideoMemory& memory, Offset& offset, const Masks& masks) {
    unsigned dots = 0;
    for (int plane = 0; plane < 4; ++plane) {
        dots |= memory.byte(offset, plane) & masks[plane];
    }
    return static_cast<std::uint8_t>(dots);
}

// Steps from row to row, used in turn; interleaved memory needs more than one.
using RowSteps = std::array<int, 4>;

struct DumpMode {
    PixelReader read_pixels;
    std::uint16_t segment;
    int width;  // pixels
    int height;
    Offset end_offset;    // where the last row ends
    RowSteps steps_down;  // from the end of a row to the start of the next
    int row_length;       // video bytes
    RowSteps steps_up;    // from the byte read last to the same column one row higher
    int column_repeat;    // Epson form

    int bytes_per_row() const { return width / 8; }
};

constexpr DumpMode planar_mode(int width, int height) {
    const int row = width / 8;
    return {read_pixels_planar,       0xA000, width, height, static_cast<Offset>(row * height), {}, row,
            {-row, -row, -row, -row}, 1};
}

constexpr RowSteps TWO_BANKS_DOWN = {0x1FB0, 0xE000, 0x1FB0, 0xE000};
constexpr RowSteps FOUR_BANKS_DOWN = {0x1FA6, 0x1FA6, 0x1FA6, 0xA000};

constexpr std::array<DumpMode, 9> DUMP_MODE_TABLE = {{
    // 04h and 05h: CGA, 4 colours
    {read_pixels_2bpp, 0xB800, 320, 200, 0x3F40, TWO_BANKS_DOWN, 80, {0xDFFF, 0x1FAF, 0xDFFF, 0x1FAF}, 1},
    // 06h: CGA, 2 colours
    {read_pixels_1bpp, 0xB800, 640, 200, 0x3F40, TWO_BANKS_DOWN, 80, {0xE000, 0x1FB0, 0xE000, 0x1FB0}, 2},
    // 07h: Hercules graphics
    {read_pixels_1bpp, 0xB000, 720, 350, 0x3EF0, FOUR_BANKS_DOWN, 90, {0xE000, 0x5FA6, 0xE000, 0xE000}, 1},
    planar_mode(320, 200),  // 0Dh: EGA
    planar_mode(640, 200),  // 0Eh: EGA
    planar_mode(640, 350),  // 0Fh: EGA, monochrome
    planar_mode(640, 350),  // 10h: EGA
    planar_mode(640, 480),  // 11h: VGA, 2 colours
    planar_mode(640, 480),  // 12h: VGA, the suite's mode
}};

bool has_hercules_graphics(const VideoAdapter& video) {
    constexpr int STATUS_READINGS = 32768;
    const std::uint8_t first = video.read_status();
    for (int reading = 0; reading < STATUS_READINGS; ++reading) {
        if (((video.read_status() ^ first) & 0x80) != 0) {
            return true;
        }
    }
    return false;
}

// Null for a mode without graphics.
const DumpMode* detect_mode(const VideoAdapter& video) {
    if (video.controller == MONOCHROME_CONTROLLER) {
        return has_hercules_graphics(video) ? &DUMP_MODE_TABLE[2] : nullptr;
    }
    if (video.mode >= 0x04 && video.mode <= 0x07) {
        return &DUMP_MODE_TABLE[std::max(video.mode - 0x05, 0)];
    }
    if (video.mode >= 0x0D && video.mode <= 0x12) {
        return &DUMP_MODE_TABLE[video.mode - 0x0D + 3];
    }
    return nullptr;
}

struct Dump {
    const HardCopyDevices& devices;
    const DumpMode& mode;
    int port;
    bool shading;
};

struct PrinterRefused {};

void check_printer_status(std::uint8_t status) {
    if ((status & ~(PRINTER_NOT_BUSY | PRINTER_ACKNOWLEDGE)) != PRINTER_SELECTED) {
        throw PrinterRefused{};
    }
}

void send_printer_bytes(const Dump& dump, std::string_view bytes) {
    for (const char byte : bytes) {
        check_printer_status(dump.devices.print(dump.port, byte));
    }
}

void send_raster_start(const Dump& dump, std::string_view resolution) {
    send_printer_bytes(dump, "\033*t" + std::string(resolution) + "R\033*r1A");
}

void send_raster_end(const Dump& dump) {
    send_printer_bytes(dump, "\033*rB");
}

void send_epson_line_spacing(const Dump& dump) {
    send_printer_bytes(dump, std::string{'\033', '3', 24});
}

void send_dots(const Dump& dump, Offset& offset, int rows_read, int repeat) {
    const Masks& masks = dump.shading ? DITHER_MASKS[3 - rows_read % 4] : SOLID_MASKS;
    const std::uint8_t dots = dump.mode.read_pixels({dump.devices.video, dump.mode.segment}, offset, masks);
    send_printer_bytes(dump, std::string(repeat, static_cast<char>(dots)));
}

// Row by row from the top.
void send_pcl_form(const Dump& dump, std::string_view resolution) {
    const DumpMode& mode = dump.mode;
    const std::string row_command = "\033*b" + std::to_string(mode.bytes_per_row()) + 'W';
    send_raster_start(dump, resolution);
    Offset offset = 0;
    for (int row = 0; row < mode.height; ++row) {
        send_printer_bytes(dump, row_command);
        for (int byte = 0; byte < mode.bytes_per_row(); ++byte, ++offset) {
            send_dots(dump, offset, row, 1);
        }
        offset = static_cast<Offset>(offset + mode.steps_down[row % 4]);
    }
    send_raster_end(dump);
}

// One band of eight pixel columns per printed line, from the left; each band from the bottom row up.
void send_epson_form(const Dump& dump) {
    const DumpMode& mode = dump.mode;
    const int columns = mode.height * mode.column_repeat;
    const std::string band_command = {
        '\r', '\n', '\033', 'K', static_cast<char>(columns % 256), static_cast<char>(columns / 256)};
    const int band_step = mode.row_length / mode.bytes_per_row();
    send_epson_line_spacing(dump);
    for (int band = 0; band < mode.bytes_per_row(); ++band) {
        send_printer_bytes(dump, band_command);
        auto offset = static_cast<Offset>(mode.end_offset - mode.row_length + band * band_step);
        for (int row = 0; row < mode.height; ++row) {
            send_dots(dump, offset, row, mode.column_repeat);
            offset = static_cast<Offset>(offset + mode.steps_up[row % 4]);
        }
    }
}

}  // namespace

void dump_screen_to_printer(std::string_view resolution, int& printer_number, bool shading,
                            const HardCopyDevices& devices) {
    const DumpMode* const mode = detect_mode(devices.video);
    if (mode == nullptr) {
        return;
    }
    const Dump dump{devices, *mode, printer_number - 1, shading};
    try {
        if (resolution.size() == 3) {
            send_pcl_form(dump, resolution);
        } else {
            send_epson_form(dump);
        }
    } catch (const PrinterRefused&) {
        printer_number = -1;
    }
}
