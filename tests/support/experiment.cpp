/*
 * Makes measurement files for solutions whose results are known beforehand, and the key strings
 * that lead a program through its dialogue. Concentrations follow from the mass and vbar of each
 * solute; the writers turn them into absorbances or fringes and save them as the file "in". After
 * a run, the result files are read back as pairs and compared within a relative tolerance. The
 * speed, density and temperature used here must agree with those keyed into the programs.
 */
#include "tests/support/experiment.h"

#include <gmock/gmock.h>

#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

#include "platform/files.h"

namespace {

// One line for each radius; `value` gives what follows it.
std::string data_lines(Scan scan, int count, auto value, const std::string& line_end) {
    std::ostringstream lines;
    for (int i = 0; i < count; ++i) {
        // The value is calculated from the radius after rounding to float, so the two numbers of a
        // line belong together. The count must be at least 2, because the step divides by count -
        // 1.
        const double radius = static_cast<float>(scan.first + (scan.last - scan.first) * i / (count - 1));
        lines << std::setprecision(10) << "  " << radius << "  " << value(radius) << line_end;
    }
    return lines.str();
}

}  // namespace

double reduced_factor(double vbar) {
    // 14000 turns a minute are about 1466 radians a second. With a vbar of 0.73 the factor comes
    // to about 1.184e-5 per unit of mass and square centimeter.
    const double omega = 14000 * 2 * std::numbers::pi / 60;
    return (1 - vbar * 1.002) * omega * omega / (2 * 8.314e7 * 293.15);
}

double span_between(double from, double to) {
    return to * to - from * from;
}

double Solute::concentration(double radius) const {
    // At the meniscus the span is 0 and the result is at_meniscus itself. From there it grows
    // exponentially with the square of the radius.
    return at_meniscus * std::exp(molar_mass * reduced_factor(vbar) * span_between(MENISCUS, radius));
}

double total_concentration(const Solution& solution, double radius) {
    double total = 0;
    for (const Solute& solute : solution) {
        total += solute.concentration(radius);
    }
    return total;
}

double fringes(const Solution& solution, double radius) {
    // Fringes show differences of concentration, so the value at the meniscus is always 0.
    return total_concentration(solution, radius) - total_concentration(solution, MENISCUS);
}

double amount(const Solution& solution, double from, double to) {
    double total = 0;
    for (const Solute& solute : solution) {
        // The integral of an exponential over the squared radius is its increase divided by its
        // growth rate. That rate must not be zero, so neither the mass nor 1 - vbar x 1.002 may
        // be.
        total += (solute.concentration(to) - solute.concentration(from)) /
                 (solute.molar_mass * reduced_factor(solute.vbar));
    }
    return total;
}

double weight_average(const Solution& solution) {
    double weighted = 0;
    for (const Solute& solute : solution) {
        // Each mass counts by the amount of its solute in the whole column: equal amounts of
        // masses 1 and 3 give 2.
        weighted += solute.molar_mass * amount({solute}, MENISCUS, BOTTOM);
    }
    return weighted / amount(solution, MENISCUS, BOTTOM);
}

void write_absorbances(const Solution& solution, int count, Scan scan) {
    // 0.02 is the baseline absorbance that the programs are told to subtract.
    const auto absorbance = [&](double radius) { return total_concentration(solution, radius) + 0.02; };
    write_file("in", "Comment\r\nR 1 20.0\r\n" + data_lines(scan, count, absorbance, "  0.001\r\n") +
                         "0 0 0\r\n0 6.9\r\n");
}

void write_fringes(const Solution& solution, int count, Scan scan) {
    const auto fringe = [&](double radius) { return fringes(solution, radius); };
    write_file("in", "cm/pixel:  0.00069667737, Sample\r\nP 1 20.0 14000 0050000 5.0E10 675 40\r\n" +
                         data_lines(scan, count, fringe, "\r\n"));
}

void write_data_for(const std::string& program, int count) {
    program.ends_with("abs") ? write_absorbances(ONE_SPECIES, count) : write_fringes(ONE_SPECIES, count);
}

PlotSeries read_result(const std::string& file_name) {
    std::istringstream lines(read_file(file_name));
    PlotSeries series;
    char comma = 0;
    // Reading stops at the end or at the first text that is not a pair, so a damaged line cuts the
    // series short without an error.
    for (float x = 0, y = 0; lines >> x >> comma >> y;) {
        series.x.push_back(x);
        series.y.push_back(y);
    }
    return series;
}

testing::Matcher<double> is_about(double expected) {
    // 50000 allows a difference of 10. An expected 0 allows none.
    return testing::DoubleNear(expected, 2e-4 * std::abs(expected));
}

void expect_results(std::size_t point, const std::vector<ResultPoint>& results, ReadPairs read_pairs) {
    for (const auto& [file_name, x, y] : results) {
        const PlotSeries found = read_pairs(file_name);
        // Points are counted from 1, and at() throws if the file holds fewer.
        EXPECT_THAT(found.x.at(point - 1), is_about(x)) << file_name;
        EXPECT_THAT(found.y.at(point - 1), is_about(y)) << file_name;
    }
}

std::string repeated(const std::string& keys, int times) {
    // The count must not be negative, or the recursion would never reach 0.
    return times == 0 ? "" : keys + repeated(keys, times - 1);
}

// Expects the columns in rising order, since the moves go to the right alone.
std::string mark_keys(const std::vector<int>& columns) {
    std::string keys;
    int at = 1;
    for (const int column : columns) {
        const int way = column - at;
        // Splits the way into steps of 30, 10 and 1. Column 49 is 48 away from the start at 1: one
        // H, one t and eight M. O then sets the mark, and y confirms it.
        keys += repeated("H", way / 30) + repeated("t", way % 30 / 10) + repeated("M", way % 10) + "Oy\n";
        // The last column is recognized by its value, so it must not occur earlier in the list, or
        // the marking would end there.
        keys += column == columns.back() ? "n\n" : "y\n";
        at = column;
    }
    return keys;
}

std::string fit_keys(int first_column, int last_column, int degree) {
    return "." + mark_keys({first_column, last_column}) + std::to_string(degree) + "\n" + PLOT;
}

std::string with_hard_copy(const std::string& keys) {
    // Replaces the first key with a blank, so the keys must begin with the one that leaves a plot.
    return " " + keys.substr(1);
}

std::string strip_keys(int last_plots, const std::string& degree_and_length) {
    return "n\n" + degree_and_length + PLOT + PLOT + "n\n" + repeated(PLOT, last_plots);
}

std::string replaced(std::string keys, const std::string& answer, const std::string& other) {
    // Changes the first occurrence alone. If the answer is not in the keys, replace throws, so a
    // wrong key string is noticed at once.
    return keys.replace(keys.find(answer), answer.size(), other);
}
