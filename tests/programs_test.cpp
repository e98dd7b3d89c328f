// What the five analysis programs do alike, each in its own form.
#include <cmath>

#include "fm/fm.h"
#include "kelmo/kelmabs.h"
#include "kelmo/kelmint.h"
#include "platform/clock.h"
#include "tests/support/experiment.h"
#include "tests/support/harness.h"
#include "vek/vekabs.h"
#include "vek/vekint.h"

namespace {

// Holds one program's expected texts, positions and limits, together with the keys that lead to
// its pages. The tests below read these instead of asking which program they run, except where the
// dialogues differ too much.
struct Program {
    // Also names the executable, and its ending "abs" marks the programs for absorption data.
    std::string name;
    // Runs the program inside the test process.
    void (*run)();
    std::string after_printer_choice;  // the keys up to the path page
    std::string with_corrections;      // the same by way of the editor
    // The number of beeps up to the path page when the printer was not chosen.
    int beeps_when_off;
    ProgramTitle path_title;
    std::array<int, 3> path_rows;  // request, answer, confirmation
    ProgramTitle base_name_title;
    std::string data_file_text;
    std::string base_name_request;
    // The largest number of data pairs that is read; one more ends the program with a message.
    int capacity;
    // The points left in the first result file after reading that many pairs: 680 become 340, and
    // 1600 become 400.
    int points_kept;
    // The number of printer set-up bytes between the first four bytes of the report and the first
    // ruled line.
    std::size_t set_up_size;
    std::string heading;
    std::string header_lines;  // the date stands in the place of @
};

constexpr ProgramTitle KELMABS_TITLE{"KELMO program for pre-processed data from XL-A absorption optics", 7,
                                     45, 565};
constexpr ProgramTitle KELMINT_TITLE{"KELMO program for interference data taken from the Optima XL-I", 8, 50,
                                     560};
constexpr ProgramTitle VEKABS_TITLE{"VEK analysis for pre-processed data from XL-A absorption optics", 7, 42,
                                    560};
constexpr ProgramTitle FM_TITLE{"Extrapolation for interference data taken from the Optima XL-I", 8, 50, 560};
// These strings are put together when the program starts, in the order in which they stand, so
// they must stay above the table that uses them.
const std::string KELMO_REQUEST = "PLease input path and filename for the KELMO data files without extension";

const std::string DATE_LINE = "Evaluated at @        Run number: R7\r\n\r\n";
const std::string OPENING_LINES =
    "A comment\r\n\r\n" + DATE_LINE + "Speed =  14000  RPM            Temperature =  20 degree C\r\n\r\n";
const std::string BASELINE_LINE = "Baseline absorbance =  .02     Cell bottom =  7.15 cm\r\n\r\n";
// The first line is a remainder: the rows below put "VBAR of the " or "VBAR of the solute/" in
// front of it.
const std::string SOLUTE_LINES =
    "smallest sedimenting species =  .73  ml/g\r\n\r\nDensity of the solvent =  1.002  g/ml\r\n";

// The values are matched to the fields by position, so a new field in the middle needs a value at
// the same place in every row. The keys of the two VEK programs begin with one key more. In the
// report text \370 is the degree sign of code page 437; an octal escape ends after three digits,
// so the C behind it stays a letter.
const std::vector<Program> PROGRAMS = {
    {"kelmabs",
     run_kelmabs,
     ABSORPTION_PARAMETERS,
     CORRECTED_ABSORPTION_PARAMETERS,
     2,
     KELMABS_TITLE,
     {6, 8, 12},
     KELMABS_TITLE,
     "XL-A data",
     KELMO_REQUEST,
     500,
     500,
     84,
     "COMBINED KELMO & OMEGA ANALYSIS FOR XL-A ABSORPTION OPTICS DATA",
     OPENING_LINES + BASELINE_LINE + "VBAR of the solute/" + SOLUTE_LINES},
    {"vekabs",
     run_vekabs,
     "." + ABSORPTION_PARAMETERS,
     "." + CORRECTED_ABSORPTION_PARAMETERS,
     0,
     VEKABS_TITLE,
     {10, 12, 15},
     VEKABS_TITLE,
     "XL-A data",
     "Please input path and filename for the VEK data files without extension",
     680,
     340,
     84,
     "COMBINED KELMO, OMEGA & VEK ANALYSIS FOR XL-A ABSORPTION OPTICS DATA",
     OPENING_LINES + BASELINE_LINE + "VBAR of the " + SOLUTE_LINES},
    {"kelmint",
     run_kelmint,
     INTERFERENCE_PARAMETERS,
     CORRECTED_INTERFERENCE_PARAMETERS,
     2,
     KELMINT_TITLE,
     {10, 14, 18},
     KELMINT_TITLE,
     "XLI-data",
     KELMO_REQUEST,
     1600,
     400,
     98,
     "Combined KELMO & OMEGA analysis for Rayleigh interference data",
     "A comment\r\n\r\n" + DATE_LINE +
         "Speed =  14000 RPM             Temperature =  20 \370C\r\n\r\n"
         "VBAR solute =  .73  ml/g       ra =  6.9 cm, rb =  7.15 cm\r\n\r\nDensity of the solvent =  1.002 g/ml\r\n"},
    {"vekint",
     run_vekint,
     "." + INTERFERENCE_PARAMETERS,
     "." + CORRECTED_INTERFERENCE_PARAMETERS,
     2,
     {"VEK analysis for Rayleigh interference data from Optima XL-I", 8, 50, 560},
     {10, 14, 17},
     {"KELMO program for interference data taken from Optima XL-I", 8, 50, 560},
     "XL-I-data",
     KELMO_REQUEST,
     960,
     240,
     98,
     "Combined KELMO, VEK & OMEGA analysis for Rayleigh interference data",
     OPENING_LINES + "VBAR of the " + SOLUTE_LINES},
    {"fm",
     run_fm,
     FM_PARAMETERS,
     CORRECTED_FM_PARAMETERS,
     2,
     FM_TITLE,
     {10, 12, 16},
     FM_TITLE,
     "XL-I data",
     "Please input path and filename for the data file without extension",
     2000,
     500,
     98,
     "Fm extraction for XL-I interference data",
     DATE_LINE + "ra =  6.9 cm, rb =  7.15 cm\r\n"},
};

// GoogleTest finds this function through the type's namespace and uses it to name the program in
// its messages, instead of dumping the bytes of the struct.
void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

// Runs each TEST_P below once for every row of the table, in a fresh fixture.
class EachProgram : public SuiteTest, public testing::WithParamInterface<Program> {
protected:
    // Must stay above the next member, whose initial value reads it.
    const Program& program = GetParam();
    // The empty line answers the printer question, so nothing is printed.
    const std::string to_path_page = "\n" + program.after_printer_choice;
};

INSTANTIATE_TEST_SUITE_P(Suite, EachProgram, testing::ValuesIn(PROGRAMS));

TEST_P(EachProgram, ThePathPage) {
    // "yes" is not taken as an answer, so the question comes again one row further down.
    show(to_path_page + "in\nyes\n", program.run);
    const auto [request, answer, confirmation] = program.path_rows;
    EXPECT_TRUE(shows_title(program.path_title));
    EXPECT_TRUE(
        shows({request, 1}, "Please type in the whole path with the filename and extension of the datafile"));
    EXPECT_TRUE(shows({answer, 1}, "? in", COLOR_YELLOW));
    EXPECT_TRUE(shows({answer + 2, 1}, "Your Filename is in"));
    EXPECT_TRUE(shows({confirmation, 1}, "Is that correct ? yes"));
    EXPECT_TRUE(shows({confirmation + 1, 1}, "Is that correct ? "));
    EXPECT_EQ(count_of("\a", transcript()), program.beeps_when_off);
    EXPECT_EQ(printed(), "");
}

TEST_P(EachProgram, TheBaseNamePage) {
    // The base name is asked for after the data file has been read, so the file must exist and
    // hold valid data.
    write_data_for(program.name, 10);
    show(to_path_page + "in\ny\nout\n", program.run);
    EXPECT_TRUE(shows_title(program.base_name_title));
    EXPECT_TRUE(shows({5, 1}, "The name of the " + program.data_file_text + " file was in", COLOR_YELLOW));
    EXPECT_TRUE(shows({7, 1}, program.base_name_request, COLOR_YELLOW));
    EXPECT_TRUE(shows({9, 1}, "Example c:\\test     (Filename only 8 digits)", COLOR_YELLOW));
    EXPECT_TRUE(shows({11, 1}, "? out", COLOR_YELLOW));
    EXPECT_TRUE(shows({12, 1}, "Your Filename is out"));
    EXPECT_TRUE(shows({15, 1}, "Is that correct ? "));
}

TEST_P(EachProgram, TheReportHeader) {
    const std::string rule = std::string(68, '-') + "\r\n";
    // Typing the parameters straight away and correcting them in the editor must give the same
    // header.
    for (const std::string& parameters : {program.after_printer_choice, program.with_corrections}) {
        // The printer file grows from one run to the next, so the second round must skip what the
        // first one printed.
        const std::size_t earlier = printed().size();
        show("o\n" + parameters, program.run);
        const std::string bytes = printed().substr(earlier);
        EXPECT_THAT(bytes, StartsWith("\033E\r\n\033*r2Q"));
        // The first 4 bytes are Escape, E and the line end; the set-up bytes follow, and the
        // comparison begins at the first ruled line.
        EXPECT_EQ(bytes.substr(4 + program.set_up_size),
                  rule + program.heading + "\r\n" + rule + "\r\n" +
                      replaced(program.header_lines, "@", current_date()) + rule + "\r\n\033&a 30 L\r\n");
    }
}

TEST_P(EachProgram, ReadsUpToItsCapacity) {
    const bool is_absorption = program.name.ends_with("abs");
    // The programs ask different questions between the base name and the first result file: those
    // for absorption need one answer, fm an extension, and the others an answer and a plot.
    const std::string to_first_file = is_absorption          ? "n\n"
                                      : program.name == "fm" ? FM_EXTENSION
                                                             : "y\n" + PLOT;
    write_data_for(program.name, program.capacity);
    // The meniscus at 7 cm keeps fm from adding points.
    show((program.name == "fm" ? replaced(to_path_page, "6.9", "7") : to_path_page) + FILE_KEYS +
             to_first_file,
         program.run);
    // Each point makes one line that ends in a blank and a line end, so counting these endings
    // counts the points.
    EXPECT_EQ(count_of(" \r\n", read_file(is_absorption ? "out.AA" : "out.IDJ")), program.points_kept);

    // One pair beyond the limit must fail. This runs the real executable, since the check needs an
    // exit status and an error message.
    write_data_for(program.name, program.capacity + 1);
    EXPECT_TRUE(failed_with(run_with_keys(executable(program.name), to_path_page + FILE_KEYS),
                            "the " + std::to_string(program.capacity) + " data pairs"));
}

using InterferenceProgramsTest = SuiteTest;

TEST_F(InterferenceProgramsTest, KelmintAndVekintSetNegativeFringesToZero) {
    write_file("in", "a,b,c\n7 -1\n7.05 2\n7.1 3\n");
    // The keys differ in two places: vekint needs one key more at the start, and kelmint shows one
    // more plot after the number 1 is entered. The second entry takes its tuple type from the
    // first.
    for (const auto& [run, opening, after_fm] :
         {std::tuple{&run_kelmint, "\n", PLOT}, {&run_vekint, "\n.", ""}}) {
        show(opening + INTERFERENCE_PARAMETERS + FILE_KEYS + "y\n" + PLOT + "1\n" + after_fm, run);
        // The point at radius 7 stays in the file with 0 fringes instead of being dropped.
        EXPECT_THAT(read_result("out.IDJ").y, ElementsAre(0, 2, 3));
    }
    // The logarithm is about 0.0009995. With 0 in the place of 0.001 it would be 0, far outside
    // the relative tolerance.
    EXPECT_THAT(read_result("out.IJ").y.at(0), is_about(std::log(0.001 + 1))) << "kelmint goes on with 0.001";
}

}  // namespace
