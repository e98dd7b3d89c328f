// The VEK function of a species, VEK(r) = exp(M K (r^2 - rf^2)), is its distribution relative to the
// reference radius rf. In a mixture c = c1 VEK1 + c2 VEK2 + ..., so c / VEK1 against VEK2 / VEK1 meets the
// y axis at c1, the concentration of the smallest species at rf.
//
// A VEK value beyond single precision, too large or too small, is a failure that names M and rf.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "kelmo/steps/profile.h"

struct Species {
    float molar_mass = 0;       // g/mol
    double reduced_factor = 0;  // K, mol/(g cm^2)
};

// The species that a stage resolves, and the next larger one.
struct SpeciesPair {
    Species resolved;
    Species next;
};

// The index of the last radius that is not above the typed one.
std::optional<std::size_t> find_reference_point(std::span<const float> radius, float typed_radius);

// x is the vek_ratio, VEK of the next species over VEK of the resolved one; y is the scaled_concentration,
// c over VEK of the resolved one.
PlotSeries compute_vek_series(const Profile& concentration, const SpeciesPair& species,
                              float reference_radius);

// intercept x VEK(r)
std::vector<float> compute_distribution(std::span<const float> radius, const Species& species,
                                        float reference_radius, float intercept);

// What is left of the total once the distribution of a species is taken away.
Profile subtract_distribution(Profile total, std::span<const float> distribution);
