/*
 * Turns text into code page bytes and appends them to a file whose descriptor is shared by all
 * calls. Both ways of sending go through send_bytes, but print_line reports a failed write by
 * fail_as_not_ready, while print_character returns it as status bits.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "platform/code_page.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace {

constexpr const char* PRINTER_FILE = "LPT1.pcl";
constexpr int CLOSED = -1;

int device = CLOSED;

bool send_bytes(std::string_view bytes) {
    // A failed open returns -1, which is CLOSED, so the next call tries again.
    if (device == CLOSED) {
        device = open(PRINTER_FILE, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    }
    return device != CLOSED && write_all(device, bytes);
}

[[noreturn]] void fail_as_not_ready() {
    fail_with_reason("The printer " + std::string(PRINTER_DEVICE) + " is not ready, cannot write " +
                     PRINTER_FILE);
}

}  // namespace

void print_line(std::string_view text) {
    std::string bytes;
    for (const char32_t character : decode_text(text)) {
        bytes += static_cast<char>(to_code_page(character));
    }
    if (!send_bytes(bytes + "\r\n")) {
        fail_as_not_ready();
    }
}

std::uint8_t print_character(int port, std::uint8_t byte) {
    const auto character = static_cast<char>(byte);
    const bool accepted = port == 0 && send_bytes({&character, 1});
    return accepted ? PRINTER_SELECTED | PRINTER_NOT_BUSY : PRINTER_IO_ERROR;
}

void close_printer() {
    // The device counts as closed before the result is judged, so no later call closes the same
    // descriptor twice.
    if (device != CLOSED && close(std::exchange(device, CLOSED)) != 0) {
        fail_as_not_ready();
    }
}
