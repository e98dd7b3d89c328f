// Questions for the run parameters that the two KELMO programs share.
#pragma once

#include "kelmo/steps/questions.h"

inline const ParameterQuestion KELMO_VBAR_QUESTION{
    "Please input VBAR of the sample/smallest sedimenting species (ml/g)", &RunParameters::vbar};
inline const ParameterQuestion KELMO_DENSITY_QUESTION{"Please input the density of the solvent (g/ml) ",
                                                      &RunParameters::solvent_density};
