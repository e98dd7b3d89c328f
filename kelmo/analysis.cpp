/*
 * Runs the part of the analysis that is the same for both kinds of optics; a KelmoForm supplies
 * the labels, file extensions and optional steps. It plots the logarithm of the concentration,
 * lets the user fit the KELMO values until satisfied, and then offers averages from sliding
 * strips. Mw,app is computed first, since Mz,app is built on it, and the derived averages need
 * both. Results are plotted and written as they arise, while the two local averages also go back
 * to the caller. The concentration and the KELMO function must describe the same points in the
 * same order.
 */
#include "kelmo/analysis.h"

#include <cmath>

#include "common/numbers.h"
#include "common/prompts.h"
#include "common/xy_file.h"
#include "kelmo/averages.h"
#include "kelmo/steps/marking.h"

namespace {

constexpr int DEFAULT_SLIDING_DEGREE = 2;
constexpr int DEFAULT_STRIP_DIVISOR = 10;
constexpr int STRIP_BOUNDS_ROW = 4;

std::string heading(const ResultForm& result, const FileNames& files) {
    return "Plot of " + std::string(result.y_name) + " (Y-axis) versus " + std::string(result.x_name) +
           " (X-Axis) for " + files.data_file_name;
}

// The logarithm is taken in double and narrowed afterwards. A concentration of 0 would give minus
// infinity here, which is why the values must be positive on entry.
void plot_ln_concentration(const ResultForm& result, const DataSet& concentration,
                           const std::vector<float>& xsi, const Dialogue& dialogue) {
    PlotSeries series{.x = xsi};
    for (const double value : concentration.profile.value) {
        series.y.push_back(to_single(std::log(value), result.y_name));
    }
    plot_xy_with_rescale(heading(result, concentration.files), series, dialogue);
    write_xy_file(concentration.files.output_file_name(result.extension), series.x, series.y);
}

// The view is built once, as the KELMO data stay the same from round to round; only the plot
// limits and the fit change. The limits are shared between the lambda and the loop, so that a new
// plot opens where the last one left off.
void fit_kelmo_values(const KelmoForm& form, const KelmoFunction& kelmo, const FileNames& files,
                      const Dialogue& dialogue) {
    const KelmoView view{form.kelmo_plots, heading(form.kelmo, files),
                         molar_mass_series(kelmo.xsi, kelmo.series), kelmo.kelmo_value};
    std::optional<PlotWindow> limits;
    const auto show_plot = [&] {
        // No limits are set on the first call. Later calls pass those stored by the previous plot,
        // either here or at the end of a round.
        const PlotWindow shown = plot_kelmo_values(view, limits, dialogue);
        // If the marking has to start again, it does so in these limits, unless they leave nothing to mark.
        limits = can_mark_a_point(shown, view.series) ? std::optional(shown) : std::nullopt;
        return shown;
    };
    do {
        write_xy_file(files.output_file_name(form.kelmo.extension), kelmo.xsi, kelmo.series);
        // The marking runs first, as an argument, and may change the limits through show_plot. The
        // window of the fit plot then replaces them for the next round.
        limits = plot_fit_and_mw_app(view, mark_and_fit(view.series, show_plot, dialogue), dialogue);
    } while (ask_another_regression(dialogue.title));
}

// An empty reply, or 0, takes the default.
std::optional<int> ask_strip_number(std::string_view question, int by_default, int highest) {
    const float reply = ask_number(question);
    return whole_number_in(reply == 0 ? static_cast<float>(by_default) : reply, 1, highest);
}

// Asks until degree and length fit together. The number typed as the length is used as the half
// length, the points on each side of the centre. A strip thus holds 2 x length + 1 points, and (n
// - 1) / 2 is the longest that fits the data: 101 points allow 50, 100 points allow 49. The
// recommended value for 100 points is 10.
Strip ask_sliding_strip_parameters(int point_count, const ProgramTitle& title) {
    const int recommended = point_count / DEFAULT_STRIP_DIVISOR;
    const int longest = (point_count - 1) / 2;
    start_page(title);
    for (;;) {
        const std::optional<int> degree =
            ask_strip_number("Please input the degree of the sliding fit (default 2) ",
                             DEFAULT_SLIDING_DEGREE, MAX_FIT_DEGREE);
        write_lines(
            {"", "The recommended sliding strip length for this dataset is " + number_item(recommended), ""},
            COLOR_LIGHT_RED);
        const std::optional<int> strip_half_length =
            ask_strip_number("Please input the sliding strip length ", recommended, longest);
        // A polynomial of degree d needs d + 1 points. A half length of 1 gives 3 points and so
        // allows degree 2, but not 3. Both replies are checked together, so one bad number means
        // that both are asked again.
        if (degree && strip_half_length && *degree <= 2 * *strip_half_length) {
            return {*degree, static_cast<std::size_t>(*strip_half_length)};
        }
        draw_title_block(title);
        place_cursor(STRIP_BOUNDS_ROW);
        write_lines({"Whole numbers only: length 1 to" + number_text(longest) + ", degree 1 to" +
                         number_item(MAX_FIT_DEGREE) + "and at most twice the length",
                     ""},
                    COLOR_LIGHT_RED);
    }
}

bool ask_skip(std::string_view question, const ProgramTitle& title) {
    start_page(title);
    return ask_yes_no(question);
}

// Draws the page at once and returns the function that updates its progress line. The quantity is
// captured by copy, because the returned function outlives this call and its reference parameter.
StripProgress open_progress_page(const std::string& quantity, const ProgramTitle& title) {
    draw_title_block(title);
    return [quantity](float percent) {
        place_cursor(PAGE_TEXT_ROW);
        write_line("Calculation of " + quantity + ' ' + number_item(percent) + " % complete");
    };
}

LocalAverages offer_sliding_strips(const KelmoForm& form, const DataSet& data, const KelmoFunction& kelmo,
                                   const Dialogue& dialogue) {
    const Profile& concentration = data.profile;
    const std::size_t point_count = concentration.point_count();
    const auto plot_and_write = [&](const ResultForm& result, std::span<const float> x,
                                    std::span<const float> molar_mass) {
        plot_xy_with_rescale(heading(result, data.files), molar_mass_series(x, molar_mass), dialogue);
        write_xy_file(data.files.output_file_name(result.extension), x, molar_mass);
    };
    // Both vectors start at full length and filled with 0, so the early returns below still give
    // the result table one value for each point. Skipping only the second step leaves Mw,app
    // computed and Mz,app at 0.
    LocalAverages averages{std::vector<float>(point_count), std::vector<float>(point_count)};

    if (ask_skip("Do you want to skip the Mw & Mz calculation via sliding strips (y/n) ", dialogue.title)) {
        return averages;
    }
    const Strip strip = ask_sliding_strip_parameters(static_cast<int>(point_count), dialogue.title);
    // Has to come before the Mz,app step, which takes the logarithm of these values.
    averages.mw_app = compute_sliding_mw_app(concentration, strip, kelmo.reduced_factor,
                                             open_progress_page("Mw,app", dialogue.title));
    plot_and_write(form.mw_on_xsi, kelmo.xsi, averages.mw_app);
    plot_and_write(form.mw_on_concentration, concentration.value, averages.mw_app);

    if (ask_skip("Do you want to skip the Mz calculation via sliding strips (y/n) ", dialogue.title)) {
        return averages;
    }
    // The first strip begins at the last of the points that are left out.
    const std::size_t first_centre =
        form.mz_start_divisor ? point_count / *form.mz_start_divisor + strip.half_length - 1 : 0;
    // With 100 points, a divisor of 5 and a half length of 10, the first centre is 20 + 10 - 1 =
    // 29, and its strip covers the indices 19 to 39. The Mw,app values stand in for the
    // concentration in this profile, on the same radii.
    averages.mz_app =
        compute_sliding_mz_app({concentration.radius, averages.mw_app}, strip, kelmo.reduced_factor,
                               first_centre, open_progress_page("Mz,app", dialogue.title));
    plot_and_write(form.mz_on_xsi, kelmo.xsi, averages.mz_app);
    plot_and_write(form.mz_on_concentration, concentration.value, averages.mz_app);

    const DerivedAverages derived = compute_my2_and_m_pred(averages.mw_app, averages.mz_app);
    plot_and_write(form.my2_on_radius, concentration.radius, derived.my2_app);
    plot_and_write(form.my2_on_concentration, concentration.value, derived.my2_app);
    // The predicted values are computed in any case, but plotted and written only for a form that
    // names them.
    if (form.m_pred_on_concentration) {
        plot_and_write(*form.m_pred_on_concentration, concentration.value, derived.m_pred);
    }
    return averages;
}

}  // namespace

LocalAverages analyse_kelmo(const KelmoForm& form, const DataSet& concentration, const KelmoFunction& kelmo,
                            const Dialogue& dialogue) {
    plot_ln_concentration(form.ln_concentration, concentration, kelmo.xsi, dialogue);
    fit_kelmo_values(form, kelmo, concentration.files, dialogue);
    return offer_sliding_strips(form, concentration, kelmo, dialogue);
}
