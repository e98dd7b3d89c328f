#pragma once

#include "common/pages.h"

// The page asks for a key; the caller waits for it. The unit is "absorbance" or "fringe".
void write_loading_concentration_page(std::string_view unit, float loading_concentration,
                                      const ProgramTitle& title);
