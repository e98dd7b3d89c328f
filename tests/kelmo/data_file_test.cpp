/*
 * Feeds small hand-written scans to the readers of absorption and interference files and checks
 * the pairs, the reports and the error messages. The fixture writes the text to the file "in",
 * queues the keys that name the files, and then calls the reader, in that order. Its limit of
 * three pairs makes an overfull file easy to write.
 */
#include "kelmo/steps/data_file.h"

#include "tests/support/experiment.h"
#include "tests/support/harness.h"

namespace {

class DataFileTest : public SuiteTest {
protected:
    Profile read_absorbances(const std::string& text) {
        write_file("in", text);
        type(FILE_KEYS);
        return read_absorption_file(form, meniscus_radius).profile;
    }

    Profile read_fringes(const std::string& text, NegativeFringes negative = NegativeFringes::keep) {
        write_file("in", text);
        type(FILE_KEYS);
        return read_interference_file(form, negative).profile;
    }

    ReaderForm form{.max_pairs = 3};
    float meniscus_radius = 0;
};

TEST_F(DataFileTest, AbsorptionFilesInAllTheirForms) {
    // Words count as zeros, so "end of data" serves as a closing record of three. Nothing behind
    // the meniscus radius may be read, or the 1e99 would fail as beyond the range of a float.
    for (const char* text : {
             "c\r\nR 1\r\n 6.0 .1 9\r\n 6.1 -.2 9\r\n 6.2 .3 9\r\n0 0 0\r\n0 5.9\r\nnever read 1e99",
             "c\nR 1\n 6.00000E+0000 1.00000E-001 9\n6.1,-2D-1 , 9 6.2\t.3x 9\n7 0 0 0 5.9",
             "one, comma\r\nR 1 20.0 14000\r\n6 .1 9\r\n6.1 -.2 9\r\n6.2 .3 9\r\nend of data\r\n0 5.9\r\n",
             "\"a, b, c\"\r\n\r\n0 0 0\r\n5 5 5\r\n6 .1 9\r\n6.1 -.2 9\r\n6.2 .3 9\r\n0 0 0\r\n\r\n5.9\x1A",
         }) {
        // Cleared so that the 5.9 of the file before cannot hide a radius that was not read.
        meniscus_radius = 0;
        const Profile profile = read_absorbances(text);
        EXPECT_THAT(profile.radius, ElementsAre(6, 6.1F, 6.2F)) << text;
        EXPECT_THAT(profile.value, ElementsAre(0.1F, -0.2F, 0.3F)) << text;
        EXPECT_EQ(meniscus_radius, 5.9F) << text;
    }
    // The closing record is counted too, so three pairs are reported as 4.
    EXPECT_THAT(transcript(), HasSubstr(" 4 data points read in\n"));
}

TEST_F(DataFileTest, InterferenceFilesInAllTheirForms) {
    // The header is three fields, each ended by a comma or a line end. In the second text it
    // therefore swallows the line "5.9 .05", and the word junk reads as the value 0.
    for (const char* text : {
             "cm/pixel:   0,Sample\r\n1 25\r\n 6      .1 \r\n 6.1      -.2 \r\n 6.2       0 \r\n",
             "no comma\nline 2\n5.9 .05\n6,.1\n6.1,-.2 6.2 junk",
             "a,b\r\nc\r\n\r\n6 .1\r\n  \r\n\r\n6.1 -.2\r\n6.2 0\r\n\r\n \r\n\x1A 7 7",
         }) {
        const Profile profile = read_fringes(text);
        EXPECT_THAT(profile.radius, ElementsAre(6, 6.1F, 6.2F)) << text;
        EXPECT_THAT(profile.value, ElementsAre(0.1F, -0.2F, 0)) << text;
    }
}

TEST_F(DataFileTest, NegativeFringesAreReportedAndSetToZero) {
    EXPECT_THAT(read_fringes("a,b,c\n6 -1\n6.1 2\n6.2 -3\n", NegativeFringes::set_to_zero).value,
                ElementsAre(0, 2, 0));
    EXPECT_THAT(
        transcript(),
        HasSubstr(
            " 3  values read in\nThis data set contains negative delta J-values and cannot be evaluated\n"
            "Negative data points will be set to 0\n\nYou got  2  bad data points"));
}

TEST_F(DataFileTest, DamagedFilesFailWithTheirFault) {
    // Each text is paired with a part of its message. Two points are too few and three are enough,
    // as the tests above show.
    const std::vector<std::pair<std::string, std::string>> absorption = {
        {"c\nR\n6 .1 9\n6.1 .2 9\n6.2 .3 9\n\n\n\n\n\n",
         "in ends early: the closing record and the meniscus radius are missing"},
        {"c\nR\n6 .1 9\n0 0 0\n0\n\n", "must be followed by one number and the meniscus radius"},
        {"c\nR\n" + repeated("6 .1 9\n", 4), "more than the 3 data pairs"},
        {"c\nR\n6 1E+39 9\n", "1E+39 in in is beyond"},
        {"c\nR\n6 .1 9\n6.1 .2 9\n0 0 0\n0 5.9\n", "Too few data points in in: 2"}};
    for (const auto& each : absorption) {
        EXPECT_THAT(failure_of([&] { read_absorbances(each.first); }), HasSubstr(each.second));
    }
    const std::vector<std::pair<std::string, std::string>> interference = {
        {"", "ends early"},
        {"a,b,c\n6 .1\n6.1 .2\n6.2\r\n\r\n", "ends early: its last radius"},
        {"a,b,c\n", "Too few data points in in: 0"}};
    for (const auto& each : interference) {
        EXPECT_THAT(failure_of([&] { read_fringes(each.first); }), HasSubstr(each.second));
    }
}

TEST_F(DataFileTest, ARefusedNameIsTypedAgainAndMayHoldAnyLetter) {
    write_file("Läufe ø", "a,b,c\n1 1 2 2 3 3");
    // Each name is confirmed with y or typed again after n, first for the input file and then for
    // the output.
    complete("wrong\nn\nLäufe ø\ny\nother\nN\nout\ny\n", [&] {
        // The extension is appended to the accepted name, out, and not to the refused one, other.
        EXPECT_EQ(read_interference_file(form, NegativeFringes::keep).files.output_file_name(".A"), "out.A");
    });
}

}  // namespace
