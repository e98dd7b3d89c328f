/*
 * Reads and writes files as raw bytes, without translating line ends. Reading goes block by block
 * through stdio, while writing passes the stream's descriptor to write_all, which goes round the
 * stdio buffer. The unique_ptr closes a file on each way out, including a thrown failure.
 */
#include "platform/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/failure.h"

namespace {

// Far beyond any scan; it keeps a mistyped path, such as that of a device, from filling the memory.
constexpr std::size_t MAX_FILE_MIB = 8;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::string read_file(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        fail_with_reason("Cannot open " + path);
    }
    std::string bytes;
    std::array<char, 4096> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
        // Checked after each block, so the text exceeds the limit by at most one block before the
        // run ends. Exactly 8 MiB still passes.
        if (bytes.size() > MAX_FILE_MIB << 20) {
            fail("Cannot read " + path + ": it is larger than " + std::to_string(MAX_FILE_MIB) + " MiB");
        }
    }
    // fread returns 0 both at the end of the file and on an error, and this tells them apart.
    if (std::ferror(file.get()) != 0) {
        fail_with_reason("Cannot read " + path);
    }
    return bytes;
}

void write_file(const std::string& path, std::string_view bytes) {
    File file(std::fopen(path.c_str(), "wb"));
    // The order matters: each step runs if the one before succeeded, so errno belongs to the step
    // that failed. Closing can report a write error too. release() keeps the unique_ptr from
    // closing the file a second time.
    if (!file || !write_all(fileno(file.get()), bytes) || std::fclose(file.release()) != 0) {
        fail_with_reason("Cannot write " + path);
    }
}

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        // One call may take just part of the bytes, and the loop goes on with the rest. A call
        // interrupted by a signal is repeated.
        if (count >= 0) {
            bytes.remove_prefix(count);
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}
