// The two evaluations through which `fm` leads the user.
#pragma once

#include "common/dialogue.h"
#include "common/run_parameters.h"
#include "kelmo/steps/data_file.h"

// Polynomial fits to the marked fringes until the user keeps one. Shows the set that it extends to the
// meniscus, writes it as ".IDJ" and returns it.
Profile extrapolate_to_meniscus(const DataSet& data, const RunParameters& run, const Dialogue& dialogue);

// On request straight-line fits (with the file ".IFM") and sliding strips. Returns the Fm of the last
// line, or the one that the user types instead; 0 when there is neither.
float determine_fm_value(const DataSet& extended, const Dialogue& dialogue);
