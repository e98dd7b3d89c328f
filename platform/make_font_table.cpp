// Build tool: reads an 8 x 16 console font (PSF version 1 or 2, with its Unicode table) from standard
// input and writes the definition of FONT into the file named by its argument.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "platform/code_page.h"
#include "platform/font.h"

namespace {

// A hollow box, for the signs of the code page that the font lacks.
constexpr Glyph PLACEHOLDER = {0, 0, 0x7E, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42, 0x7E, 0, 0, 0, 0};

std::uint32_t little_endian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) {
        value = value << 8 | static_cast<std::uint8_t>(bytes.at(offset + i));
    }
    return value;
}

// Takes from the Unicode table the characters that the next glyph stands for.
std::u32string take_characters(std::string_view& table, bool is_version_1) {
    if (!is_version_1) {
        const std::string_view entry = table.substr(0, table.find('\xFF'));
        table = table.substr(entry.size() + 1);
        return decode_text(entry.substr(0, entry.find('\xFE')));
    }
    std::u32string entry;
    while (!entry.ends_with(char32_t{0xFFFF})) {
        entry += static_cast<char32_t>(little_endian(table, 0, 2));
        table.remove_prefix(2);
    }
    return entry.substr(0, entry.find(char32_t{0xFFFE}));
}

std::map<char32_t, Glyph> read_glyphs(std::string_view font) {
    const bool is_version_1 = little_endian(font, 0, 2) == 0x0436;
    const std::size_t header_size = is_version_1 ? 4 : little_endian(font, 8, 4);
    const std::size_t count = is_version_1 ? 256U << (font.at(2) & 1) : little_endian(font, 16, 4);
    std::string_view table = font.substr(header_size + count * CELL_HEIGHT);

    std::map<char32_t, Glyph> glyphs;
    for (std::size_t i = 0; i < count; ++i) {
        for (const char32_t character : take_characters(table, is_version_1)) {
            std::ranges::copy(font.substr(header_size + i * CELL_HEIGHT, CELL_HEIGHT),
                              glyphs[character].begin());
        }
    }
    return glyphs;
}

void write_table(std::ostream& source, const std::map<char32_t, Glyph>& glyphs) {
    source << "#include \"platform/font.h\"\nconst std::array<Glyph, 256> FONT = {{\n";
    for (int code = 0; code < 256; ++code) {
        const auto found = glyphs.find(from_code_page(static_cast<std::uint8_t>(code)));
        source << '{';
        for (const int row : found == glyphs.end() ? PLACEHOLDER : found->second) {
            source << row << ',';
        }
        source << "},\n";
    }
    source << "}};\n";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string font(std::istreambuf_iterator<char>(std::cin), {});
    if (argc != 2 || font.empty()) {
        std::cerr << "usage: make_font_table TABLE.cpp < FONT.psfu\n";
        return 1;
    }
    std::ofstream source(argv[1]);
    write_table(source, read_glyphs(font));
    return source.flush() ? 0 : 1;
}
