// The VEK analysis, as `vekabs` and `vekint` lead the user through it: stage 1 resolves the smallest
// species, stage 2 the second smallest from what is left, and the remainder is the complex.
#pragma once

#include <array>

#include "common/run_parameters.h"
#include "vek/vek_plots.h"

struct VekStageForm {
    std::string_view announcement;  // of the scatter plot
    std::string_view vbar_question;
    std::string_view scatter_title;  // the file name follows each title
    std::string_view marking_title;
    std::string_view distribution_title;
    ProgramTitle choice_title;  // of the stage's last two pages
};

struct VekForm {
    VekPlotForm plots;
    VekStageForm first_stage;
    VekStageForm second_stage;
    // Where stage 2 shows the reference radius it has taken, by pass.
    std::array<TextCell, MAX_REFERENCE_RADII> second_radius_start;
};

void analyse_vek(const VekForm& form, const DataSet& total, const RunParameters& run,
                 const Dialogue& dialogue);
