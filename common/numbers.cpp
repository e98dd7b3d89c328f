/*
 * Turns numbers into text and back, and checks that they fit a narrower type. Both floating-point
 * forms of number_text go through format_number, which takes rounded digits and a decimal exponent
 * from round_to_digits and lets place_point set the point. read_leading_number goes the other way
 * and accepts the D exponent that the double form writes.
 */
#include "common/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/failure.h"

namespace {

static_assert(std::numeric_limits<float>::is_iec559, "a double too large for a float must round to infinity");

// The value is digits[0].digits[1...] x 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal round_to_digits(double magnitude, int precision) {
    // to_chars writes no terminator; the zeros already in the buffer end the text.
    std::array<char, 32> buffer{};
    std::to_chars(buffer.begin(), buffer.end(), magnitude, std::chars_format::scientific, precision - 1);
    const std::string_view text = buffer.data();  // d.dddddde+xx
    // For 12.25 and precision 7 the text is 1.225000e+01: the digits become 1225, and the
    // exponent, read from index 9, is 1.
    std::string digits = text[0] + std::string(text.substr(2, precision - 1));
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::stoi(std::string(text.substr(precision + 2)))};
}

// The digits with a point after the first `whole` of them, and zeros where they do not reach the point.
std::string place_point(std::string digits, int whole) {
    if (whole <= 0) {
        return '.' + std::string(-whole, '0') + digits;
    }
    if (whole < std::ssize(digits)) {
        return digits.insert(whole, 1, '.');
    }
    return digits.append(whole - digits.size(), '0');
}

std::string format_number(double value, int precision, char exponent_letter) {
    if (!std::isfinite(value)) {
        fail("A value that should be written is not a finite number");
    }
    // Has to come before the rounding, since stripping the zeros of 0 would leave no digits. A
    // negative zero also ends here and gets no minus sign.
    if (value == 0) {
        return " 0";
    }
    const char sign = value < 0 ? '-' : ' ';
    const auto [digits, exponent] = round_to_digits(std::abs(value), precision);
    // The digits that the plain form needs, zeros after the point included. A value of .005 takes
    // 3 and stays plain; 1D-20 takes 20, more than the 16 of a double, and is written with an
    // exponent.
    const int positions = exponent < 0 ? static_cast<int>(digits.size()) - exponent - 1 : exponent + 1;
    if (positions <= precision) {
        return sign + place_point(digits, exponent + 1);
    }
    return sign + place_point(digits, 1) + exponent_letter + (exponent < 0 ? '-' : '+') +
           (std::abs(exponent) < 10 ? "0" : "") + std::to_string(std::abs(exponent));
}

}  // namespace

bool fits_single(double value) {
    return std::isfinite(static_cast<float>(value));
}

float to_single(double value, std::string_view quantity) {
    if (!fits_single(value)) {
        fail(std::string(quantity) + " is beyond the range of single precision");
    }
    return static_cast<float>(value);
}

std::optional<int> whole_number_in(float number, int lowest, int highest) {
    const double value = number;
    // A NaN slips past both bounds but differs from its own floor, so it is refused too. The
    // comparison in double keeps the int bounds exact.
    if (value < lowest || value > highest || value != std::floor(value)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

float percentage(std::size_t part, std::size_t whole) {
    return static_cast<float>(part * 100) / static_cast<float>(whole);
}

std::string number_text(float value) {
    return format_number(value, 7, 'E');
}

std::string number_text(double value) {
    return format_number(value, 16, 'D');
}

LeadingNumber read_leading_number(std::string_view text) {
    const std::size_t sign_length = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // from_chars knows no plus sign and no D, and would take "inf" and "nan".
    std::string unsigned_text(text.substr(sign_length));
    if (unsigned_text.find_first_of("0123456789.") != 0) {
        return {};
    }
    std::ranges::replace_if(
        unsigned_text, [](char letter) { return letter == 'D' || letter == 'd' || letter == 'E'; }, 'e');

    double magnitude = 0;
    const char* const begin = unsigned_text.data();
    const auto [end, error] = std::from_chars(begin, begin + unsigned_text.size(), magnitude);
    if (error == std::errc::invalid_argument) {
        return {};
    }
    const std::string_view number(begin, end);
    // Overflow and underflow report the same error, and the minus sign of the exponent decides
    // between them: 1E-400 keeps the 0 from above, 1E400 becomes infinite.
    if (error == std::errc::result_out_of_range && number.find("e-") == std::string_view::npos) {
        magnitude = std::numeric_limits<double>::infinity();
    }
    return {text.starts_with('-') ? -magnitude : magnitude, sign_length + number.size()};
}
