#include "platform/program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "platform/failure.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "platform/streams.h"
#include "platform/window.h"

namespace {

constexpr int FAILURE_ROW = TEXT_ROWS - 1;

std::string program_name;

void open_devices() {
    if (input_is_redirected() || !open_window(program_name)) {
        use_streams(STDIN_FILENO, STDOUT_FILENO);
    }
}

void finish_transcript() {
    start_transcript_line();
    flush_transcript();
}

// In a window the line stays until a key is pressed, or it would vanish with the window.
void report_failure(const std::string& line) {
    std::cerr << program_name + ": " + line + "\n";
    if (window_is_open()) {
        place_cursor(FAILURE_ROW);
        set_text_color(COLOR_LIGHT_RED);
        write_text(line);
        set_text_color(COLOR_WHITE);
        read_key();
    }
}

void report_last_failure(const std::string& line) {
    try {
        finish_transcript();
    } catch (const Failure&) {  // The first failure is the one to report.
    }
    try {
        report_failure(line);
    } catch (...) {  // Closing the window is as good as a key.
    }
}

// False after a break.
bool run_to_end(void (*run)()) {
    try {
        run();
        return true;
    } catch (const Break&) {
        return false;
    }
}

std::filesystem::path executable_of(const LaunchCommand& command) {
    std::string name = std::filesystem::path(command.substr(command.rfind('\\') + 1)).stem();
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

// What went wrong that the program could not say itself; empty if nothing did.
std::string start_and_wait(std::string executable) {
    const std::array<char*, 2> arguments = {executable.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ);
        error != 0) {
        return "Cannot start " + executable + ": " + std::strerror(error);
    }
    // Ctrl+C in a terminal reaches both programs, and is meant for the child alone.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction usual {};
    sigaction(SIGINT, &ignore, &usual);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    sigaction(SIGINT, &usual, nullptr);
    const bool crashed = WIFSIGNALED(status) && WTERMSIG(status) != SIGINT;
    return crashed ? executable + " was ended by a signal: " + strsignal(WTERMSIG(status)) : "";
}

}  // namespace

int run_program(std::string_view name, void (*run)()) {
    program_name = name;
    // A closed pipe or a file size limit must come back as an error that can be reported.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    int status = STATUS_FAILURE;
    try {
        open_devices();
        const bool completed = run_to_end(run);
        close_printer();
        finish_transcript();
        status = completed ? 0 : STATUS_BREAK;
    } catch (const std::exception& failure) {
        report_last_failure(failure.what());
    }
    close_window();
    return status;
}

void run_command(const LaunchCommand& command) {
    const bool had_window = window_is_open();
    finish_transcript();
    close_window();
    const std::string trouble = start_and_wait(executable_of(command));
    if (had_window) {
        open_devices();
    }
    if (!trouble.empty()) {
        report_failure(trouble);
    }
}
