/*
 * Pins down how numbers are turned into text and which values are refused. number_text puts a
 * blank or a minus sign first, drops the zero before the point, and marks the exponent with E for
 * single and D for double precision; number_item adds a blank behind. Infinity and NaN must end in
 * a failure, both in to_single and in number_text.
 */
#include "common/numbers.h"

#include <cmath>

#include "tests/support/harness.h"

namespace {

// Singles keep seven significant digits, and the form is chosen after rounding: 99.999998 becomes
// 100. A fraction stays plain while seven decimals can hold it: .012345 needs six, whereas
// 0.01234567 needs eight and takes an exponent. At the upper end 9999999 is the last whole number
// written out.
TEST(NumberText, HasOneFormForEveryMagnitude) {
    const std::vector<std::pair<float, std::string>> singles = {{0.0F, " 0"},
                                                                {-0.0F, " 0"},
                                                                {0.5F, " .5"},
                                                                {-0.0123F, "-.0123"},
                                                                {6.8123F, " 6.8123"},
                                                                {40000, " 40000"},
                                                                {9999999, " 9999999"},
                                                                {1e7F, " 1E+07"},
                                                                {12345678, " 1.234568E+07"},
                                                                {1e-7F, " .0000001"},
                                                                {1.5e-7F, " 1.5E-07"},
                                                                {0.01234567F, " 1.234567E-02"},
                                                                {0.012345F, " .012345"},
                                                                {0.099999994F, " 9.999999E-02"},
                                                                {99.999998F, " 100"},
                                                                {-3e38F, "-3E+38"}};
    for (const auto& [value, text] : singles) {
        EXPECT_EQ(number_text(value), text);
    }
    // Doubles keep 16 digits, so 1e15 is still written out and 1e16 takes an exponent.
    const std::vector<std::pair<double, std::string>> doubles = {{123456789, " 123456789"},
                                                                 {1e15, " 1000000000000000"},
                                                                 {1e16, " 1D+16"},
                                                                 {1.0 / 3, " .3333333333333333"},
                                                                 {-2.5e-100, "-2.5D-100"}};
    for (const auto& [value, text] : doubles) {
        EXPECT_EQ(number_text(value), text);
    }
    EXPECT_EQ(number_item(72) + number_item(-1), " 72 -1 ");
}

TEST(NumberText, NoInfinityOrNanGetsThrough) {
    // 1e39 is finite as a double but lies beyond the largest single, about 3.4e38. The failure of
    // to_single must begin with the name handed to it.
    for (const double value : {1e39, -HUGE_VAL, std::nan("")}) {
        EXPECT_THAT(failure_of([&] { to_single(value, "Mw,app"); }), StartsWith("Mw,app"));
        EXPECT_NE(failure_of([&] { number_text(static_cast<float>(value)); }), "");
    }
}

}  // namespace
