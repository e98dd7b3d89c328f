/*
 * Moves a window of fixed length along the data one point at a time and fits a polynomial to each
 * position, reporting progress before each fit.
 */
#include "kelmo/steps/sliding_strip.h"

#include <algorithm>

#include "common/numbers.h"

std::vector<StripFit> fit_sliding_strips(std::span<const double> x, std::span<const double> y, Strip strip,
                                         const StripProgress& progress, std::size_t first_centre) {
    const std::size_t half = strip.half_length;
    const std::size_t length = 2 * half + 1;
    std::vector<StripFit> fits;
    // Ten points with a half length of 2 give the centres 2 to 7, and fewer than five give an
    // empty result. The sum on the left avoids an unsigned subtraction that could wrap round. y
    // must be as long as x.
    for (std::size_t centre = std::max(first_centre, half); centre + half < x.size(); ++centre) {
        progress(percentage(centre + 1, x.size()));
        const std::size_t first = centre - half;
        fits.push_back(
            {centre, fit_polynomial(x.subspan(first, length), y.subspan(first, length), strip.degree)});
    }
    return fits;
}
