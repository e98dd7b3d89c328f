// Local apparent molar-mass averages, in g/mol; 0 at the points where nothing can be computed.
#pragma once

#include <span>
#include <vector>

#include "kelmo/steps/profile.h"
#include "kelmo/steps/sliding_strip.h"

// Mw,app = (d ln c / d r^2) / K at each strip centre; a negative slope counts as 0. Every c is positive.
std::vector<float> compute_sliding_mw_app(const Profile& concentration, Strip strip, double reduced_factor,
                                          const StripProgress& progress);

// Mz,app = Mw,app + (d ln Mw,app / d r^2) / K at each strip centre from the index first_centre on; a negative
// result counts as 0. A strip that meets an Mw,app of 0 has the slope 0.
std::vector<float> compute_sliding_mz_app(const Profile& mw_app, Strip strip, double reduced_factor,
                                          std::size_t first_centre, const StripProgress& progress);

struct DerivedAverages {
    std::vector<float> my2_app;  // Mw^2 / Mz
    std::vector<float> m_pred;   // the root of Mw (3 Mw - 2 Mz)
};

DerivedAverages compute_my2_and_m_pred(std::span<const float> mw_app, std::span<const float> mz_app);
