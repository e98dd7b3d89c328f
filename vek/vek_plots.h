// The plots of the VEK analysis.
#pragma once

#include <span>

#include "common/plot.h"
#include "kelmo/steps/data_file.h"

inline constexpr int MAX_REFERENCE_RADII = 3;

struct VekPlotForm {
    std::string_view symbol;           // of the concentration in the legends: A or J
    std::string_view reference_label;  // before the concentration at the reference radius
    bool joins_curve = false;
    std::string_view distributions_heading;  // the file name follows
    ProgramTitle distributions_title;        // of the rescale page of the two distribution plots
};

struct Reference {
    int number = 0;                     // 1 to MAX_REFERENCE_RADII
    float reference_radius = 0;         // cm
    float reference_concentration = 0;  // the total concentration there
};

// The scaled concentrations against the VEK ratios, for one reference radius.
struct VekView {
    const VekPlotForm& form;
    Reference reference;
    PlotSeries series;
};

void plot_vek_scatter(const VekView& view, const std::string& title, const Dialogue& dialogue);

// Shows the fit, and returns its value at ratio 0.
float plot_vek_intercept(const VekView& view, const std::string& title, const PolyFit& fit,
                         const Dialogue& dialogue);

// The distribution of a species, as found from the reference radius of that number.
struct Distribution {
    int number = 0;
    std::vector<float> value;
};

// The distributions of a stage's passes and the total; a pass that was not done shows zeros.
void plot_reference_radius_distributions(const VekPlotForm& form, const DataSet& total,
                                         std::span<const Distribution> passes, PrinterState& printer);

struct Components {
    Distribution smallest_distribution;
    Distribution second_distribution;
    std::vector<float> complex_distribution;
};

void plot_component_distributions(const VekPlotForm& form, const DataSet& total, const Components& components,
                                  PrinterState& printer);
