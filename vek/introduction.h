// The opening that the two VEK programs share.
#pragma once

#include "kelmo/steps/questions.h"
#include "kelmo/steps/report.h"

struct Introduction {
    ProgramTitle title;
    Lines program_note;  // three lines
    bool beeps = false;
};

// Two pages; the first ends with the printer choice.
PrinterState show_introduction(const Introduction& introduction);

inline const ParameterQuestion VEK_VBAR_QUESTION{
    "Please input VBAR of the smallest sedimenting species (ml/g, 0.XXX)", &RunParameters::vbar};
inline const ParameterQuestion VEK_DENSITY_QUESTION{
    "Please input the density of the solvent (g/ml, 1.XXXXX) ", &RunParameters::solvent_density};

// For the report header.
std::string smallest_vbar_line(const RunParameters& run);
