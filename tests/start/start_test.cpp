/*
 * Checks the menu program in two ways. The menu page is tested by calling the menu directly and
 * looking at the screen. Starting other programs is tested with a copy of the executable and small
 * shell scripts beside it that bear the names of the real programs. Such scripts must be in place
 * before the copy is run, and they share its standard input.
 */
#include "start/start.h"

#include "tests/support/harness.h"

namespace {

class StartTest : public SuiteTest {
protected:
    // A copy of the real `start` in a folder of its own.
    static Outcome run_start_copy(const std::string& keys) {
        // The blank in the folder name also tests that the path is handled as a whole. The copy
        // throws if the file is already there, so a test can call this once.
        std::filesystem::create_directories("my programs");
        std::filesystem::copy_file(PROGRAMS_FOLDER "/start", "my programs/start");
        return run_with_keys("'my programs/start'", keys);
    }

    static void add_stand_in(const std::string& name, const std::string& script) {
        std::filesystem::create_directories("my programs");
        write_file("my programs/" + name, "#!/bin/sh\n" + script + "\n");
        // A file written in the ordinary way is not executable, so the script could not be started
        // without this.
        std::filesystem::permissions("my programs/" + name, std::filesystem::perms::owner_all);
    }
};

TEST_F(StartTest, TheMenuPage) {
    // 0, 6 and the empty line are all refused, which accounts for the three beeps below and leaves
    // the menu waiting.
    show("0\n6\n\n", run_start);
    EXPECT_TRUE(
        shows_title({"Combined KELMO & VEK analysis for absorption & interference data", 6, 33, 560}));
    EXPECT_TRUE(shows({9, 1}, std::string(74, '-') + " "));
    EXPECT_TRUE(
        shows({16, 1}, "<4> VEK analysis for XL-I interference data (up to 980 data points)", COLOR_YELLOW));
    EXPECT_TRUE(shows({20, 1}, std::string(74, '-')));
    EXPECT_TRUE(shows({25, 1}, "Your choice ?  ", COLOR_LIGHT_GREEN));
    EXPECT_TRUE(shows({28, 62}, "KELMO & VEK suite"));
    EXPECT_TRUE(shows_box({479, 425, 639, 451}, COLOR_LIGHT_GREEN));
    EXPECT_TRUE(shows_box({480, 426, 638, 450}, COLOR_YELLOW));
    EXPECT_EQ(count_of("\a", transcript()), 3);
}

TEST_F(StartTest, EachChoiceRunsItsProgramOnTheSharedInput) {
    for (const char* name : {"kelmabs", "vekabs", "kelmint", "vekint", "fm"}) {
        // The script reads one line of the shared input. If the menu had read ahead, the letter
        // meant for the script would be missing from its answer.
        add_stand_in(name, std::string("read line; echo \"") + name + " got $line\"");
    }
    // The letters a to e are for the scripts, the rest for the menu. The keys also try a CR LF
    // ending, a capital Y, the refused answer "yes", and 2.5, which runs no program.
    const Outcome outcome = run_start_copy("1\na\ny\n2\r\nb\nY\n3\nc\nyes\ny\n2.5\ny\n4\nd\ny\n5\ne\nn\n");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(count_of(" got ", outcome.screen), 5);
    EXPECT_TRUE(holds_in_order(
        outcome.screen, {"? 1\nkelmabs got a\n", "vekabs got b", "kelmint got c", "vekint got d", "fm got e",
                         "Do you want to make another evaluation  (y/n) ? n\n"}));
}

TEST_F(StartTest, GoesOnAfterAMissingFailingBrokenOrCrashingProgram) {
    add_stand_in("vekabs", "exit 1");
    // The script sends SIGINT to its parent, the menu, and ends as a program does after Ctrl+C.
    // The menu must survive this and go on.
    add_stand_in("kelmint", "sleep 0.2; kill -INT $PPID; exit 130");
    add_stand_in("vekint", "kill -KILL $$");
    const Outcome outcome = run_start_copy("1\ny\n2\ny\n3\ny\n4\nn\n");
    EXPECT_EQ(outcome.status, 0);
    // The two lines are for the missing kelmabs and the killed vekint. The exit statuses 1 and 130
    // add no message.
    EXPECT_EQ(count_of("\n", outcome.errors), 2);
    EXPECT_TRUE(holds_in_order(outcome.errors,
                               {"kelmabs: No such file or directory", "vekint was ended by a signal"}));
}

}  // namespace
