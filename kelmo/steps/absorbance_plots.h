// The plots of an absorbance profile. All run from just before the meniscus to just behind the cell
// bottom, and show both as yellow lines.
#pragma once

#include "common/plot.h"
#include "common/run_parameters.h"
#include "kelmo/steps/marking.h"
#include "kelmo/steps/profile.h"

struct AbsorbanceView {
    std::string title;
    const Profile& absorbance;
    const RunParameters& run;
};

// The uncorrected data, with the baseline in light red.
void plot_absorbance_profile(const AbsorbanceView& view, const Dialogue& dialogue);

// The cursor help page, then the plot to be marked. Fails when that holds no point to mark.
PlotWindow show_marking_instructions(const AbsorbanceView& view, const CursorHelp& help,
                                     const Dialogue& dialogue);

// Shows the fit from the meniscus on, and returns its value there: Ca.
float determine_meniscus_absorbance(const AbsorbanceView& view, const PolyFit& fit, const Dialogue& dialogue);
