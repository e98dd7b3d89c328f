// The conditions of the run: the questions for them, and their editor.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "common/pages.h"

inline constexpr float KELVIN_OFFSET = 273.15F;

struct RunParameters {
    float rotor_speed = 0;      // RPM
    float vbar = 0;             // ml/g; in the VEK analysis that of the smallest species
    float solvent_density = 0;  // g/ml
    float temperature_k = 0;    // kelvin; typed and shown in °C
    std::string run_comment;
    std::string run_number;
    float baseline_absorbance = 0;
    float meniscus_radius = 0;  // cm
    float cell_bottom = 0;      // cm

    float temperature_celsius() const { return temperature_k - KELVIN_OFFSET; }
};

using RunField = std::variant<float RunParameters::*, std::string RunParameters::*>;

struct ParameterQuestion {
    std::string_view text;
    RunField field;
    Lines lead_in;  // written above the question
};

// Asks from the cursor on, with an empty line after each answer.
RunParameters ask_run_parameters(const std::vector<ParameterQuestion>& questions);

struct EditorItem {
    std::string_view label;
    ParameterQuestion question;
};

// Items 1 to 5 (speed, VBAR, density, temperature, comment) followed by a program's own.
std::vector<EditorItem> standard_items_and(const std::vector<EditorItem>& own_items);

// Lists the items and changes one at a time, until the user answers with Enter alone.
void edit_run_parameters(RunParameters& run, const std::vector<EditorItem>& items, const ProgramTitle& title);
