// The life of a program, and of those that it starts.
#pragma once

#include <string>
#include <string_view>

inline constexpr int STATUS_FAILURE = 1;
inline constexpr int STATUS_BREAK = 130;

// The whole of a main(): opens the window or the standard streams, calls run, reports a failure and
// returns the exit status.
int run_program(std::string_view name, void (*run)());

// A program directory followed by a file name, as in c:\kelmo\FM.exe.
using LaunchCommand = std::string;

// Runs that program (`fm`) from the directory of the running one, without a shell, and waits for its end.
// A program that cannot be started or that crashes is reported; the caller goes on in every case.
void run_command(const LaunchCommand& command);
