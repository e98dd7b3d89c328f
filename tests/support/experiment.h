// Noise-free experiments computed from the physics, and the keys that evaluate them.
#pragma once

#include <string>
#include <vector>

#include "common/plot_frame.h"

// All run at 14000 RPM and 20 °C with VBAR 0.73 in a solvent of 1.002 g/ml.
inline constexpr double MENISCUS = 6.9;
inline constexpr double BOTTOM = 7.15;

struct Solute {
    double molar_mass = 0;
    double at_meniscus = 0;

    // c(r) = c(a) exp(M K (r^2 - a^2))
    double concentration(double radius) const;
};
using Solution = std::vector<Solute>;

inline const Solution ONE_SPECIES = {{50000, 0.15}};
inline const Solution THREE_SPECIES = {{25000, 0.15}, {50000, 0.04}, {75000, 0.008}};

double total_concentration(const Solution& solution, double radius);

// Over the whole cell.
double weight_average(const Solution& solution);

// Each writes the file "in", with evenly spaced radii up to the cell bottom. Absorbances lie on a baseline
// of 0.02; fringes count from the meniscus.
void write_absorbances(const Solution& solution, int count);
void write_fringes(const Solution& solution, int count, double first_radius = MENISCUS);

// ONE_SPECIES, in the kind of file that the program reads.
void write_data_for(const std::string& program, int count);

// The pairs of an XyTextFile.
PlotSeries read_result(const std::string& file_name);

std::string repeated(const std::string& keys, int times);

// Cursor keys and answers that set marks at ascending pixel columns.
std::string mark_keys(const std::vector<int>& columns);

// From a plot that is to be marked up to the question for another regression.
std::string fit_keys(int first_column, int last_column, int degree);

inline const std::string PLOT = ".n\n";  // a key, and no rescaling
inline const std::string FILE_KEYS = "in\ny\nout\ny\n";

// From the first parameter to leaving the editor.
inline const std::string ABSORPTION_PARAMETERS = ".73\n1.002\n14000\n20\nR7\n.02\n7.15\nA comment\n\n";
inline const std::string INTERFERENCE_PARAMETERS = "6.9\n7.15\n.73\n1.002\n14000\n20\nR7\nA comment\n\n";
inline const std::string FM_PARAMETERS = "6.9\n7.15\nR7\n\n";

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
