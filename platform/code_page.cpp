/*
 * Converts between UTF-8 bytes, Unicode characters and the bytes of code page 437. Decoding tries
 * a UTF-8 sequence at each position and falls back on the code page for a single byte, so any
 * input yields text. Encoding also serves as the decoder's test for overlong forms. One table
 * drives both directions of the code page: its index is the code less 0x80.
 */
#include "platform/code_page.h"

#include <bit>
#include <optional>

namespace {

constexpr char32_t ASCII_END = 0x80;

constexpr std::u32string_view UPPER_HALF =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// A code from 0x80 to 0xFF indexes this table unchecked, so it needs exactly 128 entries.
static_assert(UPPER_HALF.size() == 128);

// The character of the multi-byte UTF-8 sequence of that length with which the text begins.
std::optional<char32_t> decode_sequence(std::string_view text, std::size_t length) {
    // The length is the number of leading 1 bits. ASCII gives 0 and a stray continuation byte 1,
    // and both are left to the code page.
    if (length < 2 || length > 4 || length > text.size()) {
        return std::nullopt;
    }
    // The mask strips the length bits. For the bytes C3 A9 it is 0x1F, which leaves 3, and 3 << 6
    // | 0x29 makes 0xE9, the letter é.
    char32_t character = static_cast<std::uint8_t>(text[0]) & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = character << 6 | (byte & 0x3F);
    }
    const bool is_surrogate = character >= 0xD800 && character <= 0xDFFF;
    // C0 80 decodes to 0, which encodes to one byte and not two, so it is refused.
    const bool is_shortest_form = encode_text({&character, 1}).size() == length;
    if (is_surrogate || character > 0x10FFFF || !is_shortest_form) {
        return std::nullopt;
    }
    return character;
}

}  // namespace

std::u32string decode_text(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<std::uint8_t>(text[0]);
        const std::size_t length = std::countl_one(lead);
        const std::optional<char32_t> character = decode_sequence(text, length);
        characters += character.value_or(from_code_page(lead));
        // After a failed sequence one byte is consumed, so that the next one can still begin a
        // valid sequence. A lone 0x82 becomes é from the table.
        text.remove_prefix(character ? length : 1);
    }
    return characters;
}

std::string encode_text(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        if (character < ASCII_END) {
            text += static_cast<char>(character);
            continue;
        }
        const int followers = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
        // The cast keeps the low byte, in which the shifted constant supplies the lead bits: C0,
        // E0 or F0 for one, two or three followers.
        text += static_cast<char>(0xFF80U >> followers | character >> 6 * followers);
        for (int rest = followers - 1; rest >= 0; --rest) {
            text += static_cast<char>(0x80 | (character >> 6 * rest & 0x3F));
        }
    }
    return text;
}

char32_t from_code_page(std::uint8_t code) {
    return code < ASCII_END ? code : UPPER_HALF[code - ASCII_END];
}

std::uint8_t to_code_page(char32_t character) {
    if (character < ASCII_END) {
        return static_cast<std::uint8_t>(character);
    }
    const std::size_t index = UPPER_HALF.find(character);
    return index == std::u32string_view::npos ? '?' : static_cast<std::uint8_t>(ASCII_END + index);
}
