// Input that leaves nothing to compute ends the real executables with one line and status 1.
#include <map>

#include "tests/support/experiment.h"
#include "tests/support/harness.h"

namespace {

using BadInputTest = SuiteTest;

struct Case {
    std::string program;
    std::string answer;  // is replaced in the program's usual keys by
    std::string other;
    std::string words;  // of the failure
};

// Gives the script of replies that a case then spoils in one place. A name outside the five makes
// at() throw, so a misspelt program cannot run on an empty script.
std::string usual_keys(const std::string& program) {
    const std::string absorption = ABSORPTION_PARAMETERS + FILE_KEYS + "n\n" + MENISCUS_FIT;
    const std::string interference = INTERFERENCE_PARAMETERS + FILE_KEYS + "n\n1.5\n";
    const std::string vek_pass = "7\n25000\n50000\n.73\n" + PLOT + fit_keys(41, 631, 2);
    return std::map<std::string, std::string>{
        {"kelmabs", "\n" + absorption + CELL_FIT + strip_keys(5)},
        {"kelmint", "\n" + interference + CELL_FIT + strip_keys(4)},
        {"vekabs", "\n." + absorption + vek_pass},
        {"vekint", "\n." + interference + vek_pass},
        {"fm", FM_OPENING + "y\n" + fit_keys(41, 631, 2) + "n\n" + PLOT + "n\nn\n."},
    }
        .at(program);
}

// Line ends around an answer such as "in" tie the match to a whole reply. An empty reply counts as
// 0: clearing 7.15 puts the cell bottom at 0 cm. Some values make a term vanish: .8 times 1.25 is
// 1, so 1 - VBAR * density is 0, and -273.15 °C is absolute zero. A speed of 1e-20 is not 0
// itself, yet kelmint ends with a factor of 0 and kelmabs with a value out of range.
TEST_F(BadInputTest, AbsurdAnswers) {
    const std::vector<Case> cases = {
        {"kelmabs", "\nin\n", "\nnone.ra1\n", "Cannot open none.ra1: No such file or directory"},
        {"kelmabs", "\nin\n", "\n.\n", "Cannot read .: Is a directory"},
        {"kelmabs", "\nin\n", "\n/dev/zero\n", "larger than"},
        {"kelmabs", "out", "nowhere/out", "Cannot write nowhere/out.AA"},
        {"kelmabs", "R7", std::string(10000, 'x'), "longer than"},
        {"kelmabs", ".02", "5", "baseline absorbance 5 lies above all data"},
        {"kelmabs", "7.15", "6.8", "between the meniscus 6.9 cm and the cell bottom 6.8 cm"},
        {"kelmabs", "7.15", "6.5", "between the meniscus 6.9 cm and the cell bottom 6.5 cm"},
        {"kelmabs", "7.15", "", "between the meniscus 6.9 cm and the cell bottom 0 cm"},
        {"kelmabs", "14000", "0", "rotor speed is 0"},
        {"kelmabs", "14000", "1e-20", "A KELMO value is beyond"},
        {"kelmabs", "\n20\n", "\n-273.15\n", "-273.15 °C"},
        {"kelmabs", ".73\n1.002", ".8\n1.25", "VBAR .8 times the solvent density 1.25"},
        {"kelmint", "14000", "1e-20", "reduced factor is 0"},
        {"kelmint", "7.15", "6.9", "cell bottom 6.9 cm equals the meniscus"},
        {"kelmint", "\n1.5\n", "\n-.001\n", "Fm value -.001"},
        {"vekabs", "7.15", "3", "between the meniscus 6.9 cm and the cell bottom 3 cm"},
        {"vekabs", "25000", "1e7", "molar mass 1E+07"},
        {"vekint", "14000", "", "rotor speed is 0"},
        {"vekint", "25000\n50000", "\n", "No range can be marked"},
        {"fm", "6.9", "-3e38", "more than 2000 points"},
        {"fm", "7.15", "6.9", "cell bottom 6.9 cm equals the meniscus"},
    };
    for (const Case& each : cases) {
        write_data_for(each.program, 120);
        const std::string keys = replaced(usual_keys(each.program), each.answer, each.other);
        EXPECT_TRUE(failed_with(run_with_keys(executable(each.program), keys), each.words));
    }
}

TEST_F(BadInputTest, ACellBottomAtTheFirstRadius) {
    write_absorbances(ONE_SPECIES, 120);
    // Needs a script of its own: a single fit_keys call, with 1 as its last argument, stands where
    // usual_keys has the meniscus and cell fits.
    const std::string keys = "\n" + replaced(ABSORPTION_PARAMETERS, "7.15", "6.9") + FILE_KEYS + "n\n." +
                             fit_keys(41, 631, 1) + "n\n";
    EXPECT_TRUE(failed_with(run_with_keys(executable("kelmabs"), keys), "6.9 cm equals the first radius"));
}

TEST_F(BadInputTest, AFileSizeLimitIsAFailureAndNoSignal) {
    write_absorbances(ONE_SPECIES, 120);
    // The limit holds for regular files, so standard output goes to /dev/null and out.AA is what
    // runs into it. Exceeding it raises SIGXFSZ, which by default kills the process; the expected
    // message can appear only if the signal does not do so and the failed write is reported.
    const Outcome outcome =
        run_with_keys("ulimit -f 1; " + executable("kelmabs") + " >/dev/null", usual_keys("kelmabs"));
    EXPECT_TRUE(failed_with(outcome, "Cannot write out.AA: File too large"));
}

}  // namespace
