// Numbers as the suite stores, writes and reads them.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

// Rounds a datum or a result to the precision in which it is stored. An infinity, a NaN or a value
// beyond single precision is a failure that names the quantity.
float to_single(double value, std::string_view quantity);

// Does the value stay finite in single precision?
bool fits_single(double value);

// The number as an int, if it is whole and lies within the bounds.
std::optional<int> whole_number_in(float number, int lowest, int highest);

float percentage(std::size_t part, std::size_t whole);

// A blank or a minus sign, then 7 significant digits (16 for a double) without needless zeros:
// " .5", "-12.25", " 1.234568E+07", " 1D-20".
std::string number_text(float value);
std::string number_text(double value);

std::string number_text(std::integral auto value) {
    const std::string digits = std::to_string(value);
    return digits.starts_with('-') ? digits : ' ' + digits;
}

// The number text and one blank: the form of a number within a line.
std::string number_item(auto value) {
    return number_text(value) + ' ';
}

// The number text without the blank in front, for the sentence of a failure.
std::string message_number(auto value) {
    const std::string text = number_text(value);
    return text.starts_with(' ') ? text.substr(1) : text;
}

struct LeadingNumber {
    double value = 0;        // infinite when too large even for a double
    std::size_t length = 0;  // 0 when the text does not begin with a number
};

// Reads a sign, digits, a point and an E or D exponent from the start of the text, whatever the locale.
LeadingNumber read_leading_number(std::string_view text);
