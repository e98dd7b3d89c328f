/*
 * Reads keys byte by byte from a descriptor and gathers the transcript in a buffer that is sent
 * out before input is awaited. use_streams sets up the shared state for both. Bytes pass from
 * read_byte to read_key_byte, which unifies the forms of Enter and turns Ctrl+C into Break, and
 * from there to the key and line readers.
 */
#include "platform/streams.h"

#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <utility>

#include "platform/failure.h"
#include "platform/files.h"

namespace {

constexpr char CTRL_C = 3;
constexpr std::size_t MAX_LINE_BYTES = 8192;

struct Streams {
    int input = STDIN_FILENO;
    std::optional<int> output;
    bool input_is_terminal = false;
    std::optional<char> read_ahead;  // the byte behind a CR that proved not to be LF
    std::string unsent;
    bool at_line_start = true;
};

Streams streams;
volatile std::sig_atomic_t interrupted = 0;

// While it lives, a terminal hands over each key at once and does not echo it.
class SingleKeyMode {
public:
    SingleKeyMode() : active_(streams.input_is_terminal && tcgetattr(streams.input, &saved_) == 0) {
        if (active_) {
            termios single = saved_;
            single.c_lflag &= ~(ICANON | ECHO);
            single.c_cc[VMIN] = 1;
            tcsetattr(streams.input, TCSANOW, &single);
        }
    }
    SingleKeyMode(const SingleKeyMode&) = delete;
    SingleKeyMode& operator=(const SingleKeyMode&) = delete;
    ~SingleKeyMode() {
        if (active_) {
            tcsetattr(streams.input, TCSANOW, &saved_);
        }
    }

private:
    // Must stay declared before active_: members are initialised in that order, and the other way
    // round the braces would wipe the settings that tcgetattr has just stored.
    termios saved_{};
    bool active_;
};

// Nothing at the end of the input.
std::optional<char> read_byte() {
    if (streams.read_ahead) {
        return std::exchange(streams.read_ahead, std::nullopt);
    }
    // Whoever types must see the prompt before the program waits for the answer.
    flush_transcript();
    while (interrupted == 0) {
        char byte = 0;
        const ssize_t count = read(streams.input, &byte, 1);
        if (count >= 0) {
            return count == 0 ? std::nullopt : std::optional(byte);
        }
        // A signal ends the read with EINTR; the loop condition then decides between Break and
        // another try.
        if (errno != EINTR) {
            fail_with_reason("Cannot read standard input");
        }
    }
    throw Break{};
}

// Every form of Enter comes back as '\n'.
char read_key_byte() {
    const std::optional<char> byte = read_byte();
    if (!byte) {
        fail("Standard input ended while a key was awaited");
    }
    if (*byte == CTRL_C) {
        throw Break{};
    }
    if (*byte != '\r') {
        return *byte;
    }
    // In "\r\n" the LF is swallowed; in "\rb" the b is kept for the next call. At the end of the
    // input nothing is kept.
    if (const std::optional<char> next = read_byte(); next != '\n') {
        streams.read_ahead = next;
    }
    return '\n';
}

}  // namespace

bool input_is_redirected() {
    struct stat status {};
    return fstat(STDIN_FILENO, &status) == 0 &&
           (S_ISREG(status.st_mode) || S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

void use_streams(int input, int output) {
    // Members not named here go back to their defaults, so unsent text and a byte read ahead are
    // dropped.
    streams = {.input = input, .output = output, .input_is_terminal = isatty(input) != 0};

    // An interrupt takes effect at the next key, so it never cuts a result file short.
    struct sigaction on_interrupt {};
    on_interrupt.sa_handler = [](int) { interrupted = 1; };
    // The flags lack SA_RESTART, so a waiting read returns at once and read_byte can notice the
    // interrupt.
    sigaction(SIGINT, &on_interrupt, nullptr);
}

Key read_stream_key() {
    // Its destructor restores the terminal even when the read throws.
    const SingleKeyMode single_keys;
    const char byte = read_key_byte();
    // Through unsigned char, byte 82h stays 130 where a signed char would make it negative.
    return {byte == '\n' ? KEY_ENTER : static_cast<unsigned char>(byte)};
}

std::string read_stream_line() {
    std::string line;
    for (char byte = read_key_byte(); byte != '\n'; byte = read_key_byte()) {
        line += byte;
        if (line.size() > MAX_LINE_BYTES) {
            fail("A reply on standard input is longer than " + std::to_string(MAX_LINE_BYTES) + " bytes");
        }
    }
    return line;
}

void transcribe(std::string_view text) {
    if (streams.output && !text.empty()) {
        streams.unsent += text;
        streams.at_line_start = text.ends_with('\n');
    }
}

void transcribe_bell() {
    // at_line_start is left alone, so a bell does not cause an extra line end.
    streams.unsent += '\a';
}

void transcribe_reply(std::string_view reply) {
    // input_is_terminal is set only by use_streams, together with output, so output has a value
    // here. The echo of Enter has already ended the row on the terminal.
    if (streams.input_is_terminal && isatty(*streams.output) != 0) {
        streams.at_line_start = true;
        return;
    }
    transcribe(reply);
    transcribe("\n");
}

void start_transcript_line() {
    if (!streams.at_line_start) {
        transcribe("\n");
    }
}

void flush_transcript() {
    // The buffer is emptied before the write, so a flush after a failure does not send the same
    // text again.
    if (streams.output && !write_all(*streams.output, std::exchange(streams.unsent, {}))) {
        fail_with_reason("Cannot write standard output");
    }
}
