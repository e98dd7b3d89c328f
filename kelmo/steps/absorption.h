// The steps that `kelmabs` and `vekabs` take between the report header and their analysis.
#pragma once

#include "common/dialogue.h"
#include "common/run_parameters.h"
#include "kelmo/steps/data_file.h"
#include "kelmo/steps/marking.h"

inline constexpr std::string_view MENISCUS_MARKING_PURPOSE =
    "the range(s) of the data you want to use for meniscus extrapolation";

struct AbsorptionForm {
    ReaderForm reader;
    Lines graph_lead_in;
    std::string_view graph_question;
    std::string_view plot_title;  // the file name follows
    CursorHelp cursor_help;
};

struct AbsorptionData {
    DataSet absorbance;               // corrected, perhaps interpolated
    float meniscus_absorbance = 0;    // Ca
    float loading_concentration = 0;  // c0
};

// Reading, baseline check and correction, interpolation and meniscus fit. Sets the run's meniscus radius
// from the file; the user may change its baseline and cell bottom.
AbsorptionData prepare_absorption_data(const AbsorptionForm& form, RunParameters& run,
                                       const Dialogue& dialogue);

void show_loading_concentration(const AbsorptionData& data, const ProgramTitle& title);
