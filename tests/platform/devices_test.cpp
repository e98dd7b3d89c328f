/*
 * Checks the keyboard, printer, clock and signal handling, partly by direct calls and partly by
 * running the built programs in a shell. The direct calls show how input bytes become keys and
 * lines, and which bytes reach the printer file. The program runs check exit status and messages
 * when a display, the input or the output is missing, or when Ctrl+C arrives.
 */
#include <sys/stat.h>

#include <csignal>
#include <fstream>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "tests/support/harness.h"

namespace {

using DevicesTest = SuiteTest;

TEST_F(DevicesTest, EachInputByteIsAKeyAndCrLfIsOne) {
    // The keys read one by one are K, CR LF, LF and the blank. The rest is read as lines: the
    // backspace turns "ab" and "c" into "ac", and Escape drops "wrong".
    complete("K\r\n\n x\r\nab\bc\nwrong\033right\n", [] {
        for (const char32_t expected : {KEY_LEFT, KEY_ENTER, KEY_ENTER, KEY_SPACE}) {
            EXPECT_EQ(read_key().character, expected);
        }
        for (const char* expected : {"x", "ac", "right"}) {
            EXPECT_EQ(read_line(), expected);
        }
    });
}

TEST_F(DevicesTest, ThePrinterFileIsCreatedAtTheFirstByteAndOnlyAppendedTo) {
    EXPECT_FALSE(std::filesystem::exists("LPT1.pcl"));
    print_line("20°C");
    close_printer();
    // The printer was closed above, so this byte opens the file again and must come after the
    // first line.
    EXPECT_EQ(print_character(0, 0), 0x90);
    EXPECT_NE(print_character(1, 'x'), 0x90);
    print_line();
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    EXPECT_EQ(printed(), std::string("20\370C\r\n\0\r\n", 9));
}

TEST_F(DevicesTest, TheDateIsMonthDayYear) {
    EXPECT_EQ(current_date() + "\n", run_with_keys("date +%m-%d-%Y", "").screen);
}

TEST_F(DevicesTest, WithoutADisplayTheProgramUsesTheStreamsAndSaysNothingElse) {
    // The first case has no display at all; the second names a display that no server is expected
    // to answer.
    for (const std::string display : {"-u DISPLAY", "DISPLAY=:4321"}) {
        // Looking for a display loads D-Bus, which keeps some memory to the end.
        const std::string environment = "env -u WAYLAND_DISPLAY " + display + " ASAN_OPTIONS=detect_leaks=0 ";
        const Outcome outcome = run_with_keys(environment + executable("fm") + " </dev/null", "");
        EXPECT_TRUE(failed_with(outcome, "fm: Standard input ended"));
        EXPECT_THAT(outcome.screen, EndsWith("Your Choice <o> or <Enter> ? \n"));
    }
}

TEST_F(DevicesTest, ALostTranscriptIsAFailure) {
    // Every write to /dev/full fails as if the disk were full.
    EXPECT_TRUE(
        failed_with(run_with_keys(executable("start") + " >/dev/full", "2.5\nn\n"), "standard output"));
}

TEST_F(DevicesTest, CtrlCEndsTheProgramWithStatus130) {
    // Here Ctrl+C comes as the input byte 3. The status is 128 plus 2, the number of SIGINT.
    EXPECT_EQ(run_with_keys(executable("fm"), "\n6.\003").status, 130);

    mkfifo("pipe", 0600);
    write_file("stdout", "");
    // With exec the program takes the place of the shell, so the signal and the wait below reach
    // the program itself.
    const pid_t program = start_shell("exec " + executable("fm") + " <pipe >stdout");
    // Opening the pipe waits until the program has opened its end, so the program must be started
    // first. While this stream is open, the program's input does not end.
    std::ofstream keys("pipe");
    ASSERT_TRUE(eventually([] { return count_of("Your Choice", read_file("stdout")) > 0; }));
    kill(program, SIGINT);
    EXPECT_EQ(wait_for_exit(program), 130);
}

}  // namespace
