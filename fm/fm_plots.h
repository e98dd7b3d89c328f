// The plots of `fm`.
#pragma once

#include <span>

#include "common/plot.h"
#include "fm/extrapolation.h"

// The plain plot, whose limits pass over every point but the first that lies at x = 0.
Plot fm_xy_plot(std::string title, const PlotSeries& series);

// The data, and in light red the fit on the grid down to the meniscus.
void plot_polynomial_extrapolation(std::string title, const PlotSeries& data, const PlotSeries& extrapolated,
                                   const Dialogue& dialogue);

// The transformed points with the fitted line, which is not level. Shows and returns its Fm.
float plot_fm_extrapolation(std::string title, const PlotSeries& points, const PolyFit& line,
                            const Dialogue& dialogue);

// Fm,app against the point number, one colour per strip.
void plot_fm_strips(std::string title, std::span<const FmStrip> strips, const Dialogue& dialogue);
