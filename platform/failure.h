// The two ways in which a run ends early. run_program catches both.
#pragma once

#include <stdexcept>
#include <string>

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The user pressed the break key or closed the window.
struct Break {};

// Ends the run. The line names the cause and the file or value at fault.
[[noreturn]] void fail(const std::string& line);

// The action followed by the reason in errno: "Cannot open run7.ra1: No such file or directory".
[[noreturn]] void fail_with_reason(const std::string& action);
