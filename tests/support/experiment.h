// Noise-free experiments computed from the physics, and the keys that evaluate them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/plot_frame.h"

// All run at 14000 RPM and 20 °C in a solvent of 1.002 g/ml.
inline constexpr double MENISCUS = 6.9;
inline constexpr double BOTTOM = 7.15;
inline constexpr double VBAR = 0.73;

// K
double reduced_factor(double vbar = VBAR);

// to^2 - from^2
double span_between(double from, double to);

struct Solute {
    double molar_mass = 0;
    double at_meniscus = 0;
    double vbar = VBAR;

    // c(r) = c(a) exp(M K (r^2 - a^2))
    double concentration(double radius) const;
};
using Solution = std::vector<Solute>;

inline const Solution ONE_SPECIES = {{50000, 0.15}};
inline const Solution THREE_SPECIES = {{25000, 0.15}, {50000, 0.04}, {75000, 0.008}};

double total_concentration(const Solution& solution, double radius);

// J, which counts from the meniscus.
double fringes(const Solution& solution, double radius);

// The integral of c over r^2, which is twice that of c r dr.
double amount(const Solution& solution, double from, double to);

// Over the whole cell.
double weight_average(const Solution& solution);

// The radii between which a scan has its evenly spaced points.
struct Scan {
    double first = MENISCUS;
    double last = BOTTOM;
};

// Neither end can stand in for the meniscus or the cell bottom.
inline constexpr Scan INNER_SCAN{6.92, 7.14};

// Each writes the file "in". Absorbances lie on a baseline of 0.02.
void write_absorbances(const Solution& solution, int count, Scan scan = {});
void write_fringes(const Solution& solution, int count, Scan scan = {});

// ONE_SPECIES, in the kind of file that the program reads.
void write_data_for(const std::string& program, int count);

// The pairs of an XyTextFile.
PlotSeries read_result(const std::string& file_name);

// Within 0.02 %, which allows for the trapezoid sums and the fits.
testing::Matcher<double> is_about(double expected);

struct ResultPoint {
    std::string file_name;
    double x = 0;
    double y = 0;
};

using ReadPairs = PlotSeries (*)(const std::string& file_name);

// What each file must hold at that point, counted from 1.
void expect_results(std::size_t point, const std::vector<ResultPoint>& results,
                    ReadPairs read_pairs = read_result);

std::string repeated(const std::string& keys, int times);

// Cursor keys and answers that set marks at ascending pixel columns.
std::string mark_keys(const std::vector<int>& columns);

// From a plot that is to be marked up to the question for another regression.
std::string fit_keys(int first_column, int last_column, int degree);

// The same keys, but Space ends the first wait.
std::string with_hard_copy(const std::string& keys);

inline const std::string PLOT = ".n\n";  // a key, and no rescaling
inline const std::string FILE_KEYS = "in\ny\nout\ny\n";

// From the first parameter to leaving the editor.
inline const std::string ABSORPTION_PARAMETERS = ".73\n1.002\n14000\n20\nR7\n.02\n7.15\nA comment\n\n";
inline const std::string INTERFERENCE_PARAMETERS = "6.9\n7.15\n.73\n1.002\n14000\n20\nR7\nA comment\n\n";
inline const std::string FM_PARAMETERS = "6.9\n7.15\nR7\n\n";

// The same values, each typed wrong at first and corrected in the editor.
inline const std::string COMMON_CORRECTIONS = "1\n14000\n2\n.73\n3\n1.002\n4\n20\n5\nA comment\n6\nR7\n";
inline const std::string CORRECTED_ABSORPTION_PARAMETERS =
    ".6\n1.1\n9000\n4\nR1\n.1\n7.3\nWrong\n" + COMMON_CORRECTIONS + "7\n.02\n8\n7.15\n\n";
inline const std::string CORRECTED_INTERFERENCE_PARAMETERS =
    "6.8\n7.3\n.6\n1.1\n9000\n4\nR1\nWrong\n" + COMMON_CORRECTIONS + "7\n6.9\n8\n7.15\n\n";
inline const std::string CORRECTED_FM_PARAMETERS = "6.8\n7.3\nR1\n1\n6.9\n2\n7.15\n3\nR7\n\n";

// A level line through all points, and the wish for another regression.
inline const std::string BAD_FIT = fit_keys(41, 631, 0) + "y\n";

// From the cursor help to leaving the page of the loading concentration.
inline const std::string MENISCUS_FIT = "." + fit_keys(51, 301, 5) + "n\n.";

// From the ln plot to the question whether to skip the strips.
inline const std::string CELL_FIT = PLOT + PLOT + fit_keys(481, 631, 2) + "n\n";

// From that question to the one for the result table; the two programs differ in the last plots.
std::string strip_keys(int last_plots, const std::string& degree_and_length = "\n\n");

// Up to the question whether the user is ready, and from there to that for the J(a) extrapolation.
inline const std::string FM_OPENING = "\n" + FM_PARAMETERS + FILE_KEYS;
inline const std::string FM_EXTENSION = "y\n" + fit_keys(51, 301, 5) + "n\n" + PLOT;

// From the Fm plot that is to be marked up to the question for another extrapolation.
inline const std::string FM_LINE = "." + mark_keys({151, 631}) + PLOT;

// The same keys with one answer changed.
std::string replaced(std::string keys, const std::string& answer, const std::string& other);
