/*
 * Scripts typed replies to the number, text and yes-or-no prompts and to the parameter editor,
 * then compares the returned values, the transcript and the screen. Where a refused reply is
 * tested, an acceptable one usually follows it in the keys, so that the prompt can return.
 */
#include "common/prompts.h"

#include "common/run_parameters.h"
#include "tests/support/harness.h"

namespace {

using PromptsTest = SuiteTest;

TEST_F(PromptsTest, ANumberIsASignDigitsAPointAndAnExponent) {
    const std::vector<std::pair<std::string, float>> accepted = {
        {"", 0},       {"  +7.15 ", 7.15F}, {"-.5", -0.5F}, {"3.", 3},
        {"1e3", 1000}, {"2.5D-2", 0.025F},  {"1E-999", 0}};
    for (const auto& [reply, value] : accepted) {
        complete(reply + "\n", [expected = value] { EXPECT_EQ(ask_number("x"), expected); });
    }
    // 1e39 is refused because it exceeds the largest float, about 3.4e38, whereas 1E-999 above
    // merely sinks to 0.
    for (const std::string reply :
         {"nan", "inf", "0x10", "12abc", "1e39", "1e999", "7,15", "1 2", ".", "-", "--1", "1e", "\"1\""}) {
        complete(reply + "\n4\n", [] { EXPECT_EQ(ask_number("Speed "), 4); });
        EXPECT_EQ(transcript(), "Speed ? " + reply + "\nKorrigieren Sie die Eingabe\nSpeed ? 4\n");
    }
}

TEST_F(PromptsTest, ATextLosesItsBlanksAndQuotesAndHoldsCommasOnlyInQuotes) {
    // An unquoted comma makes the prompt ask again, so the text comes from the next line, c. A
    // lone quote is kept as text.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"  run 7 \n", "run 7"},      {"\" a, b\"\n", " a, b"}, {"a,b\nc\n", "c"},
        {"\"a\",b\n\"a,b\nc\n", "c"}, {"\"\n", "\""},           {"\n", ""}};
    for (const auto& [keys, text] : cases) {
        complete(keys, [expected = text] { EXPECT_EQ(ask_text(""), expected); });
    }
}

TEST_F(PromptsTest, YesOrNoIsAskedAgainOnTheNextRowOrInPlace) {
    complete("yes\n\nN\n", [] { EXPECT_FALSE(ask_yes_no("Sure ")); });
    EXPECT_TRUE(shows({3, 1}, "Sure ? N"));

    // The y must be followed by two blanks on the screen, which wipe out the rest of the refused
    // yes.
    complete("yes\ny\n", [] { EXPECT_TRUE(ask_yes_no("Sure ", draw_question_rule)); });
    EXPECT_TRUE(shows({18, 1}, "Sure ? y  "));
    EXPECT_EQ(count_pixels(COLOR_YELLOW, {0, 250, 639, 250}), 639);
}

TEST_F(PromptsTest, TheEditorChangesOnlyTheChosenItem) {
    RunParameters run{.rotor_speed = 1000, .vbar = 0.73F, .temperature_k = 293.15F};
    const auto edit = [&] { edit_run_parameters(run, standard_items_and({}), TITLE); };
    // 2.5 and -1 are refused as item numbers, so VBAR keeps its .73. The keys end while the editor
    // is still asking.
    show("1\n40000\n2.5\n-1\n5\nHello\n6\n", edit);
    EXPECT_TRUE(shows({6, 1}, "<1> Rotor Speed (RPM) :  40000 "));
    EXPECT_TRUE(shows({8, 1}, "<2> VBAR (ml/mg) :  .73 "));
    EXPECT_TRUE(shows({12, 1}, "<4> Temperature (°C) :  20 "));
    EXPECT_TRUE(shows({14, 1}, "<5> Your Comment is : Hello"));
    EXPECT_TRUE(shows({18, 1}, "Type number of value to be changed  (Enter for nothing) ? "))
        << "6 is asked again below";

    complete("4\n25\n\n", edit);
    EXPECT_EQ(run.temperature_k, 298.15F);
}

}  // namespace
