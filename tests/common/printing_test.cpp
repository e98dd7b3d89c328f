/*
 * Checks the bytes that reach the printer and the result files. Pictures come from picture_color,
 * which adapter_showing lays out as video memory; copy_of runs the screen dump on it and collects
 * the bytes, and pcl_of and epson_of build the expected ones from the dots alone. Later tests use
 * the real drawing screen and the printer file to check how pages fill up, how failures show and
 * what the page set-ups send.
 */
#include "common/graph_page.h"
#include "common/hard_copy.h"
#include "common/page_setup.h"
#include "common/xy_file.h"
#include "tests/support/experiment.h"
#include "tests/support/harness.h"

namespace {

using PrintingTest = SuiteTest;

// A 640 by 480 picture in PCL: 12 bytes of opening, 480 rows of 6 + 80 bytes, and 4 bytes of
// closing.
constexpr std::size_t RASTER_SIZE = 41296;

// The PCL graphic of a picture, from the rule that says which dots print.
std::string pcl_of(int width, int height, const std::function<bool(int x, int y)>& prints) {
    std::string bytes = "\033*t150R\033*r1A";
    for (int y = 0; y < height; ++y) {
        // The row header announces the number of data bytes, 80 for a width of 640. A wrong count
        // would make the printer take data for commands.
        bytes += "\033*b" + std::to_string(width / 8) + "W";
        for (int x = 0; x < width; ++x) {
            // Opens a new byte at each eighth dot; the shift then leaves the leftmost dot in the
            // highest bit. The width has to be a multiple of 8, or the last byte would not be
            // filled up.
            bytes.append(x % 8 == 0 ? 1 : 0, 0);
            bytes.back() = static_cast<char>(bytes.back() << 1 | (prints(x, y) ? 1 : 0));
        }
    }
    return bytes + "\033*rB";
}

std::string epson_of(int width, int height, int repeat, const std::function<bool(int x, int y)>& prints) {
    // An octal escape ends after three digits, so this is ESC, the character 3 and the byte 24,
    // which set the line spacing.
    std::string bytes = "\0333\030";
    // Prints the picture on its side: a strip is eight columns wide and runs from the bottom row
    // to the top. The count after K has its low byte first, so 480 is sent as 224 and 1.
    for (int left = 0; left < width; left += 8) {
        bytes += {'\r',
                  '\n',
                  '\033',
                  'K',
                  static_cast<char>(height * repeat),
                  static_cast<char>(height * repeat >> 8)};
        for (int y = height - 1; y >= 0; --y) {
            int dots = 0;
            for (int x = left; x < left + 8; ++x) {
                dots = dots << 1 | (prints(x, y) ? 1 : 0);
            }
            bytes.append(repeat, static_cast<char>(dots));
        }
    }
    return bytes;
}

// bits is the depth of a dot, and a depth of 4 means one bit in each of four planes. repeat
// matters to the Epson form alone, which prints a row that many times.
struct Mode {
    int number, width, height, bits, banks, segment, repeat;
};

// Mixes x and y so that a swapped row, bank or plane changes the picture, and keeps the result
// within the colours of the mode: x = 1, y = 2 gives 11 with four bits and 3 with two.
int picture_color(const Mode& mode, int x, int y) {
    return (x * 7 + y * y + x * y / 3) % (1 << mode.bits);
}

// Video memory that holds the picture: `banks` interleaved banks of 8 KiB, or four planes.
VideoAdapter adapter_showing(const Mode& mode) {
    const auto read_memory = [mode](int segment, int offset, int plane) {
        EXPECT_EQ(segment, mode.segment);
        const int bits = mode.bits == 2 ? 2 : 1;
        const int row_length = mode.width * bits / 8;
        // Undoes the interleaving. In mode 4, offset 0x2051 is bank 1 with 81 left over; rows are
        // 80 bytes long, so the byte starts at x = 4 in row 1 * 2 + 1 = 3.
        const int bank = mode.banks > 1 ? offset / 0x2000 : 0;
        offset -= bank * 0x2000;
        int byte = 0;
        for (int k = 0; k < 8 / bits; ++k) {
            const int color = picture_color(mode, offset % row_length * 8 / bits + k,
                                            offset / row_length * mode.banks + bank);
            // Packed modes take the whole colour from plane 0, planar ones a single bit of it from
            // the plane asked for.
            byte = byte << bits | (color >> plane & ((1 << bits) - 1));
        }
        return static_cast<std::uint8_t>(byte);
    };
    return {.mode = mode.number, .read_memory = read_memory};
}

// Is the dot printed in the n-th row that is read?
bool is_printed(const Mode& mode, bool shading, int x, int y, int rows_read) {
    // Rows of the table follow the rows read, columns the planes. The patterns of the planes set
    // in a colour are combined: colour 5 in the first row gives 0x40 | 0x77 = 0x77, which leaves
    // out the first and fifth of eight dots.
    constexpr int DITHER[4][4] = {
        {0x40, 0x8A, 0x77, 0}, {0x04, 0x15, 0xBB, 0x40}, {0x10, 0x2A, 0xDD, 0}, {0x01, 0x54, 0xEE, 0}};
    const int color = picture_color(mode, x, y);
    if (!shading || mode.bits == 1 || (mode.bits == 2 && color == 3)) {
        return color != 0;
    }
    int mask = 0;
    for (int plane = 0; plane < 4; ++plane) {
        mask |= (color >> plane & 1) * DITHER[rows_read % 4][plane];
    }
    return (mask << x % 8 & 0x80) != 0;
}

// Printer number 2 is port 1, as ports count from 0. The dump sets the number to -1 when the
// printer refuses a byte.
struct Copy {
    std::string bytes;
    int printer_number = 2;
};

Copy copy_of(const VideoAdapter& video, std::string_view resolution, bool shading = false,
             std::size_t failing_byte = 0, std::uint8_t failing_status = 0) {
    Copy copy;
    const auto print = [&](int port, std::uint8_t byte) {
        EXPECT_EQ(port, 1);
        copy.bytes += static_cast<char>(byte);
        // failing_byte counts from 1, so its default of 0 matches no byte and the printer accepts
        // them all.
        return copy.bytes.size() == failing_byte ? failing_status : std::uint8_t{0x50};
    };
    dump_screen_to_printer(resolution, copy.printer_number, shading, {video, print});
    return copy;
}

TEST_F(PrintingTest, OnePictureThroughEveryDisplayModeInBothForms) {
    const std::vector<Mode> modes = {{0x04, 320, 200, 2, 2, 0xB800, 1}, {0x05, 320, 200, 2, 2, 0xB800, 1},
                                     {0x06, 640, 200, 1, 2, 0xB800, 2}, {0x07, 720, 350, 1, 4, 0xB000, 1},
                                     {0x0D, 320, 200, 4, 1, 0xA000, 1}, {0x0E, 640, 200, 4, 1, 0xA000, 1},
                                     {0x0F, 640, 350, 4, 1, 0xA000, 1}, {0x10, 640, 350, 4, 1, 0xA000, 1},
                                     {0x11, 640, 480, 4, 1, 0xA000, 1}, {0x12, 640, 480, 4, 1, 0xA000, 1}};
    for (const Mode& mode : modes) {
        for (const bool shading : {false, true}) {
            const auto downwards = [&](int x, int y) { return is_printed(mode, shading, x, y, y); };
            // The Epson form reads from the bottom, and the pattern depends on the order of
            // reading: the bottom row is number 0 here.
            const auto upwards = [&](int x, int y) {
                return is_printed(mode, shading, x, y, mode.height - 1 - y);
            };
            EXPECT_TRUE(copy_of(adapter_showing(mode), "150", shading).bytes ==
                        pcl_of(mode.width, mode.height, downwards))
                << mode.number;
            EXPECT_TRUE(copy_of(adapter_showing(mode), "75", shading).bytes ==
                        epson_of(mode.width, mode.height, mode.repeat, upwards))
                << mode.number;
        }
    }
}

TEST_F(PrintingTest, OnlyAGraphicsModeIsCopied) {
    // These numbers border on the modes in the table above. Nothing is sent for them, and the
    // printer number stays as it was, so this does not count as a printer failure.
    for (const int text_mode : {0x03, 0x08, 0x0C, 0x13}) {
        const Copy copy = copy_of({.mode = text_mode}, "150");
        EXPECT_EQ(copy.bytes, "");
        EXPECT_EQ(copy.printer_number, 2);
    }
    VideoAdapter monochrome = adapter_showing({0x03, 720, 350, 1, 4, 0xB000, 1});
    monochrome.controller = 0xB4;
    // A mode 3 display with this controller is copied if the top bit of its status changes in
    // time. The low bits keep changing but must not count. A change at reading 32769 is still
    // seen; one reading later is too late.
    for (const int steady_readings : {32768, 32769}) {
        monochrome.read_status = [=, count = 0]() mutable {
            return static_cast<std::uint8_t>(++count > steady_readings ? 0x80 : count % 128);
        };
        EXPECT_EQ(copy_of(monochrome, "300").bytes.starts_with("\033*t300R\033*r1A\033*b90W"),
                  steady_readings == 32768);
    }
}

TEST_F(PrintingTest, TheCopyStopsAtTheFirstRefusedByte) {
    // The places are the first byte, the first after the 12 bytes of opening, two in the middle
    // and the very last. The refused statuses lack bit 0x40, which 0x50 and 0xD0 have.
    const std::vector<std::pair<std::size_t, std::uint8_t>> refusals = {
        {1, 0x80}, {13, 0x91}, {500, 0x98}, {501, 0x94}, {RASTER_SIZE, 0xB0}};
    for (const auto& [byte, status] : refusals) {
        const Copy copy = copy_of(screen_adapter(), "150", false, byte, status);
        EXPECT_EQ(copy.bytes.size(), byte);
        EXPECT_EQ(copy.printer_number, -1);
    }
    EXPECT_EQ(copy_of(screen_adapter(), "150", false, 7, 0xD0).printer_number, 2);
}

TEST_F(PrintingTest, APageHoldsThreeItemsAndEndsWithTheResultLine) {
    draw_title_block(TITLE);
    for (int color = 0; color < 16; ++color) {
        draw_dot(color * 41, color * 31, static_cast<Color>(color));
    }
    const std::string raster = pcl_of(640, 480, [](int x, int y) { return pixel(x, y) != 0; });
    ASSERT_EQ(raster.size(), RASTER_SIZE);

    // One graph is taken as printed already, so two copies fill the first page. The result line is
    // set after the third copy and comes out before the form feed that follows the fifth; the
    // sixth opens a new page.
    printer.graphs_printed = 1;
    for (int copy = 1; copy <= 6; ++copy) {
        print_graph_page(printer);
        printer.result_line = copy < 3 ? std::nullopt : std::optional("Ca");
    }
    EXPECT_TRUE(printed() ==
                repeated(raster, 2) + "\f\r\n" + repeated(raster, 3) + "\r\nCa\r\n\f\r\n" + raster);
}

TEST_F(PrintingTest, APrinterThatIsNotReadyLosesTheCopyButFailsAtText) {
    // Writes to /dev/full fail as on a full disk. The first copy is lost without a word; the
    // second completes the page, and the text that ends it raises the failure.
    std::filesystem::create_symlink("/dev/full", "LPT1.pcl");
    printer.graphs_printed = 1;
    print_graph_page(printer);
    EXPECT_THAT(failure_of([&] { print_graph_page(printer); }), HasSubstr("LPT1: is not ready"));
}

TEST_F(PrintingTest, ThePageSetUps) {
    set_up_printer(PclPageSetup::short_form);
    EXPECT_EQ(printed().size(), 84);
    set_up_printer(PclPageSetup::long_form);
    // The long form adds two sequences of seven bytes, &l0L and &k5W, to the 84 of the short one.
    EXPECT_EQ(printed().size(), 84 + 98);
    EXPECT_EQ(
        printed(),
        "\033*r2Q\r\n\033&k1W\r\n\033&l26A\r\n\033&l0O\r\n\033&l 72 P\r\n\033&l 0 E\r\n\033&l 72 F\r\n"
        "\033&a 10 L\r\n\033&l 6 D\r\n\033(10U\r\n"
        "\033*r2Q\r\n\033&k1W\r\n\033&l26A\r\n\033&l0O\r\n\033&l 72 P\r\n\033&l0L\r\n\033&l 0 E\r\n\033&l 72 F\r\n"
        "\033&a 10 L\r\n\033&k5W\r\n\033&l 6 D\r\n\033(10U\r\n");
}

TEST_F(PrintingTest, AResultFileReplacesItsNamesakeOrFails) {
    const std::vector<float> x = {6.8123F, 6.8F};
    const std::vector<float> y = {0.4567F, -0.0123F};
    // The old content is longer than the 33 bytes that replace it, so a remainder would show if
    // the file were not cut off.
    write_file("out.A", std::string(100, 'x'));
    write_xy_file("out.A", x, y);
    EXPECT_EQ(read_file("out.A"), " 6.8123 , .4567 \r\n 6.8 ,-.0123 \r\n");
    EXPECT_EQ(failure_of([&] { write_xy_file("/dev/full", x, y); }),
              "Cannot write /dev/full: No space left on device");
}

}  // namespace
