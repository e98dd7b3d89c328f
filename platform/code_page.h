// Text is UTF-8 throughout the suite, so that a typed path is the host's path. It turns into code
// page 437 only on its way to the screen or the printer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A byte that is not part of a UTF-8 sequence counts as a character of code page 437.
std::u32string decode_text(std::string_view text);
std::string encode_text(std::u32string_view characters);

char32_t from_code_page(std::uint8_t code);

// '?' for a character that the code page lacks.
std::uint8_t to_code_page(char32_t character);
