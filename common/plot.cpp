/*
 * Shows a plot as a dialogue: the picture is drawn, a key is awaited, and the user may then give
 * one axis new limits and see it again. The limits live in Plot::window and are handed to
 * draw_contents at each drawing, so changing the window is enough to change frame, labels and
 * contents together. The wait comes before the rescale page because SPACE prints what is on the
 * screen at that moment.
 */
#include "common/plot.h"

#include "common/numbers.h"
#include "common/prompts.h"
#include "platform/keyboard.h"

namespace {

constexpr TextCell HEADING_START{2, 7};
constexpr int HINT_ROW = 13;
constexpr int LIMITS_ROW = 23;

void write_plot_text(const PlotText& line) {
    set_text_color(line.color);
    write_plot_label(line.start, line.text);
    set_text_color(COLOR_WHITE);
}

void draw_rescale_question(const Plot& plot) {
    const PlotWindow& window = plot.window;
    draw_question_rule();
    place_cursor(HINT_ROW);
    write_lines(plot.rescale_hint);
    place_cursor(LIMITS_ROW);
    write_lines({"Your limiting values for the axis are : ",
                 "X-axis " + number_item(window.x_min) + " to " + number_item(window.x_max) + "    Y-axis " +
                     number_item(window.y_min) + " to " + number_item(window.y_max)},
                COLOR_YELLOW);
    place_cursor(QUESTION_ROW);
}

// The limits are stored as typed, without a check of their order. An empty reply sets 0; it does
// not keep the old limit.
void ask_axis_limits(const std::string& axis, float& minimum, float& maximum) {
    write_line();
    minimum = ask_number("Please input your minimum " + axis + "-value");
    write_line();
    maximum = ask_number("Please input your maximum " + axis + "-value");
}

// False when the user keeps the limits.
bool rescale_plot_axes(Plot& plot, const ProgramTitle& title) {
    draw_title_block(title);
    // The page details are drawn by a callback because ask_either runs it before each attempt:
    // after a reply other than Y or N the hint, limits and cursor are put back.
    if (!ask_yes_no("Do you want to rescale an axis (y/n) ", [&] { draw_rescale_question(plot); })) {
        return false;
    }
    set_text_color(COLOR_YELLOW);
    if (ask_either("Which axis (X or Y)", "X", "Y", at_row(PAGE_TEXT_ROW))) {
        ask_axis_limits("x", plot.window.x_min, plot.window.x_max);
    } else {
        ask_axis_limits("y", plot.window.y_min, plot.window.y_max);
    }
    set_text_color(COLOR_WHITE);
    return true;
}

}  // namespace

Plot xy_plot(std::string title, const PlotSeries& series) {
    // The series is captured by value, since the Plot may be drawn long after the caller's series
    // is gone.
    return {.title = std::move(title),
            .window = find_plot_limits(series),
            .draw_contents = [series](const PlotWindow& window) { draw_plot_points(window, series); }};
}

void draw_plot(const Plot& plot) {
    clear_screen();
    write_cut_line(HEADING_START, plot.title);
    // The legend goes first so that points may cover it; the result goes last so that it stays
    // readable over them.
    for (const PlotText& line : plot.legend) {
        write_plot_text(line);
    }
    draw_plot_axes(plot.window, plot.labels);
    plot.draw_contents(plot.window);
    if (plot.result) {
        write_plot_text(*plot.result);
    }
}

void wait_plot_key(PrinterState& printer) {
    // The key is read first in the condition, so the wait also takes place when the printer is
    // off.
    if (read_key().character == KEY_SPACE && printer.printer_on) {
        print_graph_page(printer);
    }
}

PlotWindow plot_for_marking(const Plot& plot, const Dialogue& dialogue) {
    draw_plot(plot);
    wait_plot_key(dialogue.printer);
    return plot.window;
}

// The plot is taken by value because rescaling changes its window; a caller that needs the new
// limits must use the returned window.
PlotWindow plot_with_rescale(Plot plot, const Dialogue& dialogue) {
    do {
        draw_plot(plot);
        wait_plot_key(dialogue.printer);
    } while (rescale_plot_axes(plot, dialogue.title));
    return plot.window;
}

void plot_xy_with_rescale(std::string title, const PlotSeries& series, const Dialogue& dialogue) {
    plot_with_rescale(xy_plot(std::move(title), series), dialogue);
}
