// The KELMO analysis, as `kelmabs` and `kelmint` lead the user through it.
#pragma once

#include <optional>

#include "kelmo/kelmo_function.h"
#include "kelmo/kelmo_plots.h"
#include "kelmo/steps/data_file.h"

// A result that is plotted, under "Plot of <y> (Y-axis) versus <x> (X-Axis) for <file>", and written.
struct ResultForm {
    std::string_view y_name;
    std::string_view x_name;
    std::string_view extension;
};

struct KelmoForm {
    ResultForm ln_concentration;
    ResultForm kelmo;
    KelmoPlotForm kelmo_plots;
    ResultForm mw_on_xsi;
    ResultForm mw_on_concentration;
    // If set, the Mz,app strips leave out the first n / divisor points.
    std::optional<std::size_t> mz_start_divisor;
    ResultForm mz_on_xsi;
    ResultForm mz_on_concentration;
    ResultForm my2_on_radius;
    ResultForm my2_on_concentration;
    std::optional<ResultForm> m_pred_on_concentration;
};

// In g/mol; all 0 where the user skipped them.
struct LocalAverages {
    std::vector<float> mw_app;
    std::vector<float> mz_app;
};

// Every concentration is positive.
LocalAverages analyse_kelmo(const KelmoForm& form, const DataSet& concentration, const KelmoFunction& kelmo,
                            const Dialogue& dialogue);
