// The formulas that more than one analysis uses.
#pragma once

#include <vector>

#include "common/run_parameters.h"
#include "kelmo/steps/profile.h"

// K = (1 - VBAR x density) x omega^2 / (2 R T), in mol/(g cm^2). Fails for a rotor at rest and for 0 K.
double compute_reduced_factor(const RunParameters& run, float vbar);

// r^2 - reference^2, in cm^2.
double squared_span(float radius, float reference);

// The squared span up to the cell bottom. Both fail when it is 0.
double span_from_meniscus(const RunParameters& run);
double span_from_first_radius(const Profile& profile, const RunParameters& run);

// What lies before the first point, by the trapezoid rule from a value of 0 one step further in.
double leading_integral(const Profile& profile);

// At each point: `start` plus the trapezoid integral of (value - offset) r dr from the first point on.
std::vector<double> running_integral(const Profile& profile, double start, float offset = 0);

// Conservation of mass: 2 x the integral of c r dr, over the squared span of the solution column.
float compute_loading_concentration(const Profile& concentration, double span);
