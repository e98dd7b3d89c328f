/*
 * Gives each test a scratch folder, feeds its steps keys from a file, and reads back what they
 * left on the screen, in the transcript and at the printer. Typing opens a fresh pair of streams
 * and blanks the screen; a step then runs on them, and the text of the Failure it throws tells how
 * it ended. The later functions run real executables as child processes instead, with their three
 * streams in files. File names are mostly relative, so the working directory set at the start must
 * stay in force.
 */
#include "tests/support/harness.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/code_page.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/streams.h"

using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

void SuiteTest::SetUp() {
    // mkdtemp replaces the X characters in place, so the path has to be a writable string.
    std::string name = std::filesystem::temp_directory_path() / "kelmo-test-XXXXXX";
    folder_ = mkdtemp(name.data());
    std::filesystem::current_path(folder_);
    type("");
}

void SuiteTest::TearDown() {
    close_printer();
    close(keyboard_);
    close(transcript_);
    // The working directory has to leave the folder before the folder is removed.
    std::filesystem::current_path(folder_.parent_path());
    std::filesystem::remove_all(folder_);
}

void SuiteTest::type(const std::string& keys) {
    // On the first call both descriptors are still -1 and close merely returns an error; later
    // calls release the previous pair.
    close(keyboard_);
    close(transcript_);
    write_file("keyboard", keys);
    keyboard_ = open("keyboard", O_RDONLY);
    transcript_ = creat("transcript", 0666);
    use_streams(keyboard_, transcript_);
    screen() = {};
}

std::string SuiteTest::transcript() const {
    // Output still buffered would be absent from the file without this.
    flush_transcript();
    return read_file(folder_ / "transcript");
}

void SuiteTest::show(const std::string& keys, const std::function<void()>& step) {
    type(keys);
    // Running out of keys is the expected end here. A step that finishes gives an empty string and
    // fails the check.
    EXPECT_THAT(failure_of(step), HasSubstr("input ended"));
}

void SuiteTest::complete(const std::string& keys, const std::function<void()>& step) {
    type(keys);
    EXPECT_EQ(failure_of(step), "");
    // One more read has to fail; if it succeeds, the step ended before it had used all the keys.
    EXPECT_THAT(failure_of(read_key), HasSubstr("input ended")) << "keys are left over";
}

// Only a Failure becomes text; other exceptions pass through to the caller.
std::string failure_of(const std::function<void()>& step) {
    try {
        step();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "";
}

std::string printed() {
    return std::filesystem::exists("LPT1.pcl") ? read_file("LPT1.pcl") : "";
}

Color pixel(int x, int y) {
    // Pixels lie row by row: x 3, y 2 is at 2 * SCREEN_WIDTH + 3.
    return screen().pixels.at(y * SCREEN_WIDTH + x);
}

int count_pixels(Color color, const Box& box) {
    return static_cast<int>(std::ranges::count(save_pixels(box).pixels, color));
}

AssertionResult shows(TextCell start, std::string_view text, Color color) {
    int column = start.column;
    for (const char32_t character : decode_text(text)) {
        for (int y = 0; y < CELL_HEIGHT; ++y) {
            for (int x = 0; x < CELL_WIDTH; ++x) {
                // The leftmost pixel is the high bit: x = 3 shifts bit 0x10 up to 0x80.
                const bool is_ink = (FONT[to_code_page(character)][y] << x & 0x80) != 0;
                // Both directions count: ink must have the colour and the gaps must not, so a
                // filled cell fails too.
                if (is_ink !=
                    (pixel((column - 1) * CELL_WIDTH + x, (start.row - 1) * CELL_HEIGHT + y) == color)) {
                    return AssertionFailure()
                           << '"' << text << "\" differs in row " << start.row << ", column " << column;
                }
            }
        }
        ++column;
    }
    return AssertionSuccess();
}

AssertionResult shows_box(const Box& box, Color color) {
    const int width = box.right - box.left + 1;
    // The top and bottom edges are checked in full, the sides only by one pixel each below the
    // top.
    const bool is_whole = count_pixels(color, {box.left, box.top, box.right, box.top}) == width &&
                          count_pixels(color, {box.left, box.bottom, box.right, box.bottom}) == width &&
                          pixel(box.left, box.top + 1) == color && pixel(box.right, box.top + 1) == color;
    return is_whole ? AssertionSuccess()
                    : AssertionFailure() << "no box from x " << box.left << " to " << box.right;
}

AssertionResult shows_title(const ProgramTitle& title) {
    const AssertionResult text = shows({2, title.column}, title.text);
    return text ? shows_box({title.box_left, 12, title.box_right, 35}, COLOR_LIGHT_RED) : text;
}

AssertionResult holds_in_order(const std::string& text, const std::vector<std::string>& parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
        at = text.find(part, at);
        if (at == std::string::npos) {
            return AssertionFailure() << "not in its place: " << testing::PrintToString(part);
        }
        // Moving past the match makes a part that is listed twice occur twice.
        at += part.size();
    }
    return AssertionSuccess();
}

int count_of(std::string_view part, const std::string& text) {
    int count = 0;
    // Stepping by one counts overlapping matches: "aa" occurs twice in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

double number_after(const std::string& label, const std::string& text) {
    const std::size_t at = text.rfind(label);
    if (at == std::string::npos) {
        throw std::runtime_error("never shown: " + label);
    }
    return std::stod(text.substr(at + label.size()));
}

pid_t start_shell(const std::string& command) {
    const pid_t process = fork();
    if (process == 0) {
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        // Reached only if execl fails. Unlike exit, _exit does not flush the stream buffers copied
        // from the parent.
        _exit(127);
    }
    return process;
}

int wait_for_exit(pid_t process) {
    int status = 0;
    waitpid(process, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::string executable(const std::string& name) {
    return "'" PROGRAMS_FOLDER "/" + name + "'";
}

Outcome run_with_keys(const std::string& command, const std::string& keys) {
    write_file("keys", keys);
    // An exec with redirections alone changes the shell's own streams, so they hold for everything
    // in the command that follows.
    const int status = wait_for_exit(start_shell("exec <keys >stdout 2>stderr; " + command));
    return {status, read_file("stdout"), read_file("stderr")};
}

std::string evaluate(const std::string& program, const std::string& keys) {
    const Outcome outcome = run_with_keys(executable(program), keys);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.errors, "");
    return outcome.screen;
}

AssertionResult failed_with(const Outcome& outcome, const std::string& words) {
    if (outcome.status == 1 && count_of("\n", outcome.errors) == 1 && count_of(words, outcome.errors) > 0) {
        return AssertionSuccess();
    }
    return AssertionFailure() << "status " << outcome.status << ", \"" << outcome.errors
                              << "\"; expected: " << words;
}
