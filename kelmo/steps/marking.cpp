/*
 * Lets the user mark ranges of a plot with the cursor and fits a polynomial to the points inside
 * them. mark_until_fitted shows the plot, collects the marks, turns them into points and passes
 * these to a fit step, and repeats all of it until the step returns a fit. The window that the
 * plot returns links the two halves, as it translates cursor columns into x values. A fit step
 * that fails should leave its message on the screen, because the loop then waits for a key.
 */
#include "kelmo/steps/marking.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/prompts.h"
#include "platform/failure.h"

namespace {

constexpr int KEY_LINE_ROW = 11;
constexpr int MARK_KEYS_COLUMN = 42;
constexpr int HELP_CLOSING_ROW = 19;

int ask_fit_degree(const ProgramTitle& title) {
    start_page(title);
    std::optional<int> degree;
    // Asks again until the input is a whole number from 0 to MAX_FIT_DEGREE; 2.5 or -1 brings the
    // question back.
    while (!degree) {
        degree = whole_number_in(ask_number("Please input the degree of the polynomial fit (<16)"), 0,
                                 MAX_FIT_DEGREE);
    }
    write_lines({"", "", "The calculation might last some time depending on the computer"}, COLOR_YELLOW);
    return *degree;
}

std::optional<PolyFit> fit_with_typed_degree(const FitPoints& points, const ProgramTitle& title) {
    std::optional<PolyFit> fit = fit_polynomial(points.x, points.y, ask_fit_degree(title));
    if (!fit) {
        write_lines({"", "The marked points are too few for that degree. Press any key to mark again"},
                    COLOR_LIGHT_RED);
    }
    return fit;
}

}  // namespace

FitPoints select_marked_points(const MarkList& marks, const PlotWindow& window, const PlotSeries& series) {
    FitPoints points;
    for (std::size_t i = 0; i < series.x.size(); ++i) {
        // Marks count in pairs of start and end, and a last one without a partner is ignored:
        // columns 100, 200, 300 select only the range from 100 to 200. The sum k + 1 also keeps an
        // empty list from wrapping below zero.
        for (std::size_t k = 0; k + 1 < marks.size(); k += 2) {
            // The start belongs to the range and the end does not, so a point on the border of two
            // adjoining ranges is taken once. Where ranges overlap, a point is added once for each
            // of them.
            if (x_at_column(window, marks[k]) <= series.x[i] &&
                series.x[i] < x_at_column(window, marks[k + 1])) {
                points.x.push_back(series.x[i]);
                points.y.push_back(series.y[i]);
            }
        }
    }
    return points;
}

bool can_mark_a_point(const PlotWindow& window, const PlotSeries& series) {
    // Treats the whole reach of the cursor as one marked range, so the answer follows the same
    // rule as real marks.
    return !select_marked_points({FIRST_CURSOR_COLUMN, LAST_CURSOR_COLUMN}, window, series).x.empty();
}

PolyFit mark_until_fitted(const PlotSeries& series, const ShowMarkingPlot& show_plot, const FitStep& fit_step,
                          const Dialogue& dialogue) {
    for (;;) {
        // Taken anew in each round, because marks only make sense with the limits of the plot they
        // were set on.
        const PlotWindow window = show_plot();
        const MarkList marks = mark_ranges_with_cursor(dialogue.marking_question);
        if (const std::optional<PolyFit> fit = fit_step(select_marked_points(marks, window, series))) {
            return *fit;
        }
        // No marking could ever succeed here, so asking again would hold the user for good.
        if (const auto [lowest, highest] = std::ranges::minmax(series.x); lowest == highest) {
            fail("No range can be marked: every point of the plot lies at x = " + message_number(lowest));
        }
        // Gives the user time to read the message of the failed fit before the plot covers it.
        wait_any_key();
    }
}

PolyFit mark_and_fit(const PlotSeries& series, const ShowMarkingPlot& show_plot, const Dialogue& dialogue) {
    // Only the question for the degree differs from other fit steps; showing, marking and
    // repeating stay in mark_until_fitted.
    const auto fit_step = [&](const FitPoints& points) {
        return fit_with_typed_degree(points, dialogue.title);
    };
    return mark_until_fitted(series, show_plot, fit_step, dialogue);
}

bool ask_another_regression(const ProgramTitle& title) {
    start_page(title);
    return ask_yes_no("Do you want to perform another polynome regression (y/n) ");
}

void show_cursor_help(const CursorHelp& help, const ProgramTitle& title) {
    start_page(title);
    write_lines({"Once the data have been displayed, please use the graphics cursor to mark", help.purpose,
                 "Cursorcontrol as follows:"});
    place_cursor(KEY_LINE_ROW);
    write_lines({help.key_line}, COLOR_LIGHT_GREEN);
    // "[Ins]" lands on the "[End]" of the key line; End sets a mark all the same.
    int row = KEY_LINE_ROW;
    for (const std::string_view key : {"[Ins]", "[Pos1]", "[Pg up]", "[Del]", "[Pg down]"}) {
        // The row moves down after each key, so the five names fill rows 11 to 15 in one column.
        place_cursor(row++, MARK_KEYS_COLUMN);
        write_lines({key}, COLOR_LIGHT_GREEN);
    }
    place_cursor(HELP_CLOSING_ROW);
    write_lines(help.closing);
    wait_any_key();
}
