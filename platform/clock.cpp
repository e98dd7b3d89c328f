/*
 * Formats the system time; the length that strftime returns becomes the length of the string.
 */
#include "platform/clock.h"

#include <array>
#include <ctime>

std::string current_date() {
    const std::time_t now = std::time(nullptr);
    std::array<char, 32> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%m-%d-%Y", std::localtime(&now))};
}
