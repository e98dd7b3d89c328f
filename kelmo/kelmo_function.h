// The KELMO function. Its value at the cell bottom is the apparent weight-average molar mass of the cell.
#pragma once

#include <vector>

#include "common/run_parameters.h"
#include "kelmo/steps/profile.h"

struct KelmoFunction {
    double reduced_factor = 0;       // K, mol/(g cm^2)
    std::vector<float> xsi;          // reduced radius: 0 at the reference radius, 1 at the cell bottom
    std::vector<float> kelmo_value;  // g/mol; 0 where its denominator is
    std::vector<float> series;       // the values as they are written, plotted and fitted
};

// KELMO = (A - Ca) / (K (Ca (r^2 - a^2) + 2 x integral of (A - Ca) r dr)); Xsi counts from the first radius.
KelmoFunction compute_kelmo_function_of_absorbance(const Profile& absorbance, float meniscus_absorbance,
                                                   const RunParameters& run);

// KELMO = J / (K (Fm (r^2 - r1^2) + 2 x integral of J r dr)); Xsi counts from the meniscus.
// The series has 0 in place of a negative value.
KelmoFunction compute_kelmo_function_of_fringes(const Profile& fringe, float fm_value,
                                                const RunParameters& run);
