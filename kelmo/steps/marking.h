// The marking step: the user marks ranges of a plot, and a polynomial is fitted to the points in them.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "common/cursor.h"
#include "common/dialogue.h"
#include "common/fit.h"
#include "common/plot_frame.h"

struct FitPoints {
    std::vector<double> x;
    std::vector<double> y;
};

// The points with mark 1 <= x < mark 2, mark 3 <= x < mark 4 and so on, in the order of the series.
// A point in two ranges is taken twice; a last mark without a partner is ignored.
FitPoints select_marked_points(const MarkList& marks, const PlotWindow& window, const PlotSeries& series);

// Does a point lie where the cursor can get it between two marks, the left one set first? Never in
// reversed x limits, which show no point.
bool can_mark_a_point(const PlotWindow& window, const PlotSeries& series);

// Leaves the plot to be marked on the screen and returns its limits.
using ShowMarkingPlot = std::function<PlotWindow()>;

// Returns nothing, after a line to the user that says why, when the points do not determine the fit.
using FitStep = std::function<std::optional<PolyFit>(const FitPoints&)>;

// Starts again, after a key, until the fit step succeeds.
PolyFit mark_until_fitted(const PlotSeries& series, const ShowMarkingPlot& show_plot, const FitStep& fit_step,
                          const Dialogue& dialogue);

// The usual marking step, in which the user types the degree.
PolyFit mark_and_fit(const PlotSeries& series, const ShowMarkingPlot& show_plot, const Dialogue& dialogue);

bool ask_another_regression(const ProgramTitle& title);

struct CursorHelp {
    std::string_view purpose;
    std::string_view key_line = "Move: Cursor and Strg/Cursor   Fix Line: [End]";
    Lines closing = {"Press any key to proceed"};
};

// The page that explains the cursor keys; waits for a key.
void show_cursor_help(const CursorHelp& help, const ProgramTitle& title);
