// The key files in samples/, replayed through the real executables. The tolerances allow for the noise.
#include "tests/support/experiment.h"
#include "tests/support/harness.h"

namespace {

class SamplesTest : public SuiteTest {
protected:
    // Copies the samples into the current folder and feeds the program its own key file.
    static std::string replay(const std::string& program) {
        using std::filesystem::copy_options;
        // A test may replay several programs. Without skip_existing the second copy would throw at
        // the first file that is already there.
        std::filesystem::copy(SAMPLES_FOLDER, ".", copy_options::recursive | copy_options::skip_existing);
        return evaluate(program, read_file(program + ".keys"));
    }
};

TEST_F(SamplesTest, TheKelmoProgramsFindTheStatedMolarMasses) {
    EXPECT_NEAR(number_after("Mw,app = ", replay("kelmabs")), 50000, 500);
    EXPECT_NEAR(number_after("Mw,app = ", replay("kelmint")), weight_average(THREE_SPECIES), 400);
}

TEST_F(SamplesTest, TheVekProgramsFindTheStatedSpecies) {
    // The results of vekint are compared with ten times the concentrations of the species.
    for (const auto& [program, scale] : {std::pair<std::string, double>{"vekabs", 1}, {"vekint", 10}}) {
        replay(program);
        for (const auto& [extension, solute] :
             {std::pair{".AS1", THREE_SPECIES[0]}, {".AA1", THREE_SPECIES[1]}}) {
            const PlotSeries found = read_result(program + extension);
            // Compares the last point of each curve as a ratio, so the limit of 3 percent means
            // the same for both programs and both species.
            EXPECT_NEAR(found.y.back() / (scale * solute.concentration(found.x.back())), 1, 0.03)
                << program << extension;
        }
    }
}

TEST_F(SamplesTest, TheMenuLeadsFromFmToKelmint) {
    // This run comes first because its value is the measure for the number typed in the menu's
    // run.
    const double fm_value = number_after("J(a) = ", replay("fm"));
    EXPECT_NEAR(fm_value, 1.2, 0.012);
    const std::string road = replay("start");
    // The number after the prompt comes from the menu's key file. If a change alters what fm
    // finds, that key file must be changed with it.
    EXPECT_NEAR(number_after("Please input your Fm value? ", road), fm_value, 1e-5);
    EXPECT_NEAR(number_after("Mw,app = ", road), 50000, 250);
}

}  // namespace
