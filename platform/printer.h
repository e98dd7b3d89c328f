// The printer port. PRINTER_DEVICE is the file LPT1.pcl in the working directory: created at the
// first byte, only ever appended to, and unbuffered, so that all bytes arrive in the order produced.
#pragma once

#include <cstdint>
#include <string_view>

inline constexpr std::string_view PRINTER_DEVICE = "LPT1:";

// Sends text or a command in code page 437, then CR LF. Fails when the printer is not ready.
void print_line(std::string_view text = {});

// Bits of the status that print_character returns.
inline constexpr std::uint8_t PRINTER_IO_ERROR = 0x08;
inline constexpr std::uint8_t PRINTER_SELECTED = 0x10;
inline constexpr std::uint8_t PRINTER_ACKNOWLEDGE = 0x40;
inline constexpr std::uint8_t PRINTER_NOT_BUSY = 0x80;

// Sends one byte as it is. Only port 0 has a printer.
std::uint8_t print_character(int port, std::uint8_t byte);

// Lets go of the device; the next byte opens it again. Fails when the last bytes were lost.
void close_printer();
