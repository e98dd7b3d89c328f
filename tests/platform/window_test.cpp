// The real executables in a real window: an X server of the test's own, with xdotool at the keyboard.
#include <csignal>
#include <map>

#include "tests/support/experiment.h"
#include "tests/support/harness.h"
#include "tests/support/window_manager.h"

namespace {

// The window fills the server's screen at twice its size.
constexpr int SCALE = 2;

// Gives each test an X server of its own, opens programs on it, sends them keys through xdotool
// and reads their window from the server's screen file. That picture is copied into the test's own
// screen, so the same checks serve here as in the tests without a window.
class WindowTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        // The file must be there before the first look at it below, which may come before the
        // shell has opened it.
        write_file("display", "");
        // The server picks a free display number and writes it to its output. It keeps its screen
        // in a file in the current folder, and -noreset keeps it from starting afresh when the
        // last program leaves. With exec, the process number is the server's own.
        server_ = start_shell(
            "exec Xvfb -displayfd 1 -noreset -screen 0 1280x960x24 -fbdir . >display 2>server.log");
        // The line end shows that the number has been written in full.
        ASSERT_TRUE(eventually([] { return read_file("display").ends_with('\n'); }))
            << read_file("server.log");
        display_ = ":" + std::to_string(std::stoi(read_file("display")));
        // The libraries of X keep some memory to the end, which is no leak of ours.
        environment_ = "env ASAN_OPTIONS=detect_leaks=0 LC_ALL=C.UTF-8 DISPLAY=" + display_;
    }

    void TearDown() override {
        kill(server_, SIGTERM);  // takes the programs with it
        wait_for_exit(server_);
        SuiteTest::TearDown();
    }

    // The input is empty, so keys can come through the window alone. The returned number belongs
    // to the program itself, which the tests wait for and look up in /proc.
    pid_t open(const std::string& program) {
        return start_shell("exec " + environment_ + " " + executable(program) +
                           " </dev/null >window.out 2>window.err");
    }

    std::string xdotool(const std::string& arguments) {
        // The exit status is dropped: a search that finds nothing gives an empty text, which a
        // test below relies on.
        const Outcome outcome = run_with_keys(environment_ + " xdotool " + arguments, "");
        return outcome.screen;
    }

    void press(const std::string& key_names) { xdotool("key --delay 1 " + key_names); }

    void close_window_of(const std::string& program) {
        // The anchors demand the whole name. If no window is found, the text is empty and stoul
        // throws.
        request_closing(display_, std::stoul(xdotool("search --name '^" + program + "$'")));
    }

    // Keys as the other tests write them, with the real keys for the cursor's letters.
    void enter(const std::string& keys) {
        // H, t, M and O always turn into cursor keys here, so a file name typed with this method
        // must not contain them. Other letters and digits are their own key names, but a full stop
        // needs its name.
        const std::map<char, std::string> names = {{'H', "Up"},  {'t', "ctrl+Right"}, {'M', "Right"},
                                                   {'O', "End"}, {'\n', "Return"},    {'.', "period"}};
        std::string key_names;
        for (const char key : keys) {
            key_names += " " + (names.contains(key) ? names.at(key) : std::string(1, key));
        }
        press(key_names);
    }

    static bool sees(TextCell start, const std::string& text, Color color = COLOR_WHITE) {
        return sees([&] { return shows(start, text, color); });
    }

    // Copies the window into the test's screen until the condition holds there.
    static bool sees(const std::function<bool()>& condition);

private:
    pid_t server_ = 0;
    std::string display_;
    std::string environment_;
};

bool WindowTest::sees(const std::function<bool()>& condition) {
    // The bytes stand as blue, green, red, so 55 FF FF is yellow. A color that is not in this
    // table is copied as black.
    static const std::map<std::string, Color> colors = {{"\xFF\xFF\xFF", COLOR_WHITE},
                                                        {"\x55\xFF\xFF", COLOR_YELLOW},
                                                        {"\x55\x55\xFF", COLOR_LIGHT_RED},
                                                        {"\x55\xFF\x55", COLOR_LIGHT_GREEN}};
    return eventually([&] {
        // The server's screen file ends with the pixels, as blue, green, red and one byte more.
        const std::string file = read_file("Xvfb_screen0");
        // Counting back from the end avoids reading the file's header: the pixels take 640 x 480 x
        // 2 x 2 x 4 bytes.
        const std::size_t first = file.size() - screen().pixels.size() * SCALE * SCALE * 4;
        for (std::size_t i = 0; i < screen().pixels.size(); ++i) {
            // Takes the top left pixel of each block of 2 x 2. Pixel 641, which is row 1 and
            // column 1, gives (1280 + 1) x 2 = 2562, which is row 2 and column 2 of the server's
            // 1280 columns.
            const std::size_t at = (i / SCREEN_WIDTH * SCREEN_WIDTH * SCALE + i % SCREEN_WIDTH) * SCALE;
            const auto found = colors.find(file.substr(first + at * 4, 3));
            screen().pixels[i] = found == colors.end() ? COLOR_BLACK : found->second;
        }
        return condition();
    });
}

// Context switches of the process so far; one that sleeps has no new ones.
double switches_of(pid_t process) {
    // The line end in front keeps the search from matching the line "nonvoluntary_ctxt_switches".
    return number_after("\nvoluntary_ctxt_switches:",
                        read_file("/proc/" + std::to_string(process) + "/status"));
}

TEST_F(WindowTest, AWholeEvaluationFromTheMenu) {
    write_absorbances(ONE_SPECIES, 240);
    const pid_t start = open("start");
    ASSERT_TRUE(sees({25, 1}, "Your choice ? ", COLOR_LIGHT_GREEN));
    enter("1\n");
    ASSERT_TRUE(sees({14, 1}, "Your Choice <o> or <Enter> ? "));
    // The menu's window must be gone while the chosen program has its own.
    EXPECT_EQ(xdotool("search --name '^start$'"), "");
    EXPECT_NE(xdotool("search --name '^kelmabs$'"), "");

    enter("\n.73\n1.002\n14000\n20\n7\n.02\n7.15\n\n\nin\ny\nres\ny\nn\n..");
    // From column 1 the moves lead to 31, 61, 71, 72, 73, 72, 62, 32 and 62: Up and Down move by
    // 30, with Ctrl by 10, and otherwise by 1.
    press("Up Up ctrl+Right Right Right Left ctrl+Left Down KP_Up");
    // The cursor is a yellow line over the full height, hence 480 pixels.
    ASSERT_TRUE(sees([] { return count_pixels(COLOR_YELLOW, {62, 0, 62, 479}) == 480; }));
    press("End");
    ASSERT_TRUE(sees({4, 9}, "Marking correkt <y/n> ? "));
    EXPECT_EQ(pixel(62, 300), COLOR_LIGHT_GREEN);

    // The second mark starts from column 62, so eight steps of 30 bring it to 302.
    enter("y\ny\n" + repeated("H", 8) + "Oy\nn\n5\n" + PLOT + "n\n." + PLOT + PLOT + "." +
          mark_keys({481, 631}) + "1\n");
    // Rounding may put the printed mass on either side of 50000, so both beginnings are accepted.
    ASSERT_TRUE(sees([] { return shows({25, 50}, "Mw,app =  5000") || shows({25, 50}, "Mw,app =  4999"); }));
    enter(PLOT + "n\n" + strip_keys(5) + "n\n");
    ASSERT_TRUE(sees({6, 1}, "Do you want to make another evaluation  (y/n) ? "));
    enter("n\n");
    EXPECT_EQ(wait_for_exit(start), 0);
    EXPECT_EQ(read_file("window.out") + read_file("window.err"), "");
    EXPECT_NEAR(read_result("res.AMW").y.at(120), 50000, 50);
    EXPECT_EQ(read_result("res.MPR").y.size(), 240);
}

TEST_F(WindowTest, LinesCanBeEditedAndAFailureWaitsForAKey) {
    const pid_t fm = open("fm");
    ASSERT_TRUE(sees({14, 1}, "Your Choice"));
    enter("\n6.9\n7.15\n\n\n");
    // Escape clears "xx". Then b, x and BackSpace leave "b", d and a c put in before it make
    // "bcd", x and a at the start make "xabcd", and Delete takes off the x. The keypad adds the 4,
    // and Shift adds nothing.
    press("x x Escape b x BackSpace d Left c Home x a Home Delete End KP_4 Shift_L");
    ASSERT_TRUE(sees({12, 1}, "? abcd4", COLOR_YELLOW));
    // Seven characters stand in the row, so the cursor is in column 8: x from 56 to 63, and y from
    // 176 to 191 in row 12.
    EXPECT_EQ(count_pixels(COLOR_YELLOW, {56, 176, 63, 191}), 16) << "the text cursor";

    enter("\ny\n");
    ASSERT_TRUE(sees({29, 1}, "Cannot open abcd4: No such file or directory", COLOR_LIGHT_RED));
    press("Shift_L Control_L Alt_L");
    // Two readings 0.3 seconds apart must agree. Trying again allows for the work the program
    // still does just after a key.
    EXPECT_TRUE(eventually([&] {
        const double before = switches_of(fm);
        run_with_keys("sleep 0.3", "");
        return switches_of(fm) == before &&
               count_of("(sleeping)", read_file("/proc/" + std::to_string(fm) + "/status")) == 1;
    })) << "it must sleep, and a modifier is no key";
    // F1 gives no character but does count as a key, so it ends the wait, and the program leaves
    // with status 1.
    press("F1");
    EXPECT_EQ(wait_for_exit(fm), 1);
}

TEST_F(WindowTest, TheWarningOfNegativeFringesIsSeenAndTakesNoKey) {
    write_file("in", "a,b,c\n6 -1\n6.1 2\n6.2 3\n");
    const pid_t kelmint = open("kelmint");
    ASSERT_TRUE(sees({14, 1}, "Your Choice"));
    enter(repeated("\n", 10) + "in\ny\n");
    ASSERT_TRUE(sees({11, 1}, "You got  1  bad data points", COLOR_YELLOW));
    // All three letters must arrive in the answer; had the warning waited for a key, the r would
    // be lost.
    enter("res");
    EXPECT_TRUE(sees({11, 1}, "? res", COLOR_YELLOW));
    press("ctrl+c");
    wait_for_exit(kelmint);
}

TEST_F(WindowTest, TheBreakKeysAndClosingTheWindowEndTheProgram) {
    const std::map<std::string, std::function<void()>> ways = {
        {"Ctrl+C", [this] { press("ctrl+c"); }},
        {"Ctrl+Break", [this] { press("ctrl+Pause"); }},
        {"closing", [this] { close_window_of("vekabs"); }}};
    for (const auto& [name, end_program] : ways) {
        const pid_t vekabs = open("vekabs");
        ASSERT_TRUE(sees({25, 1}, "Your Choice"));
        end_program();
        // The old picture must be gone before the next round, or its prompt could be taken for
        // that of the next program.
        ASSERT_TRUE(sees([] { return count_pixels(COLOR_WHITE) == 0; })) << name;
        EXPECT_EQ(wait_for_exit(vekabs), 130) << name << ": " << read_file("window.err");
    }
}

}  // namespace
