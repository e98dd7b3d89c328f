// What every test stands on: a scratch folder, a keyboard to type into, and eyes for the screen.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/dialogue.h"
#include "platform/files.h"
#include "platform/screen.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pointwise;
using testing::StartsWith;

// Each test runs in an empty working directory of its own, with a black screen.
class SuiteTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The keyboard holds exactly these keys; the transcript starts anew.
    void type(const std::string& keys);
    std::string transcript() const;

    // Runs the step until it asks for one key more than these. The screen then shows what a user would see.
    void show(const std::string& keys, const std::function<void()>& step);

    // Runs the step to its end on exactly these keys.
    void complete(const std::string& keys, const std::function<void()>& step);

    static constexpr ProgramTitle TITLE{"Test", 7, 45, 565};
    PrinterState printer;
    Dialogue dialogue{TITLE, printer};

private:
    std::filesystem::path folder_;
    int keyboard_ = -1;
    int transcript_ = -1;
};

// The line of the step's failure; empty when it has none.
std::string failure_of(const std::function<void()>& step);

// All that has gone to the printer.
std::string printed();

// The first and the last printer command of a hard copy.
inline const std::string COPY_START = "\033*t150R";
inline const std::string COPY_END = "\033*rB";

Color pixel(int x, int y);
int count_pixels(Color color, const Box& box = {0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1});

// Do the pixels spell that text there?
testing::AssertionResult shows(TextCell start, std::string_view text, Color color = COLOR_WHITE);
testing::AssertionResult shows_box(const Box& box, Color color);
testing::AssertionResult shows_title(const ProgramTitle& title);

testing::AssertionResult holds_in_order(const std::string& text, const std::vector<std::string>& parts);
int count_of(std::string_view part, const std::string& text);

// The number behind the last occurrence of the label.
double number_after(const std::string& label, const std::string& text);

// Starts a shell command in the background; `exec` in front of it makes the process the program's own.
pid_t start_shell(const std::string& command);

// The exit status, or minus the signal that ended the process.
int wait_for_exit(pid_t process);

// Polls until the condition holds; false after 20 seconds.
bool eventually(const std::function<bool()>& condition);

std::string executable(const std::string& name);

struct Outcome {
    int status = 0;
    std::string screen;
    std::string errors;
};

// Runs a command, usually one of the real executables, on the keys.
Outcome run_with_keys(const std::string& command, const std::string& keys);

// The program must end with status 0 and nothing on standard error. Returns its transcript.
std::string evaluate(const std::string& program, const std::string& keys);

// Status 1 and one line on standard error that holds the words.
testing::AssertionResult failed_with(const Outcome& outcome, const std::string& words);
