/*
 * Offers the fringe plot and asks for the Fm value. The profile is written to its .IDJ file only
 * when the user accepts the plot, and after the plot has been shown.
 */
#include "kelmo/steps/interference.h"

#include "common/plot.h"
#include "common/prompts.h"
#include "common/xy_file.h"

void offer_fringe_plot(std::string_view question, const DataSet& data, const Dialogue& dialogue) {
    if (ask_yes_no(question, draw_question_rule)) {
        plot_xy_with_rescale("Plot of j (Y-axis) versus r (X-Axis) for " + data.files.data_file_name,
                             data.profile.series(), dialogue);
        write_xy_file(data.files.output_file_name(".IDJ"), data.profile.radius, data.profile.value);
    }
}

float ask_fm_value(const ProgramTitle& title) {
    start_page(title);
    return ask_number("Please input your Fm value");
}
