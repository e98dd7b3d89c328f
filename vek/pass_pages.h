// The page that opens a pass: the user types the reference radius and describes the species.
#pragma once

#include "vek/analysis.h"
#include "vek/vek_function.h"

struct PassInput {
    Reference reference;
    SpeciesPair species;
};

// Both write onto a fresh text page.
PassInput ask_first_stage_pass(const VekForm& form, int number, const Profile& total,
                               const RunParameters& run);
PassInput ask_second_stage_pass(const VekForm& form, int number, const Profile& total,
                                const RunParameters& run, const Species& second);
