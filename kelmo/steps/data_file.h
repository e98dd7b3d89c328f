// Reading the data file: the path page, the file, thinning, and the base-name page, which stays on the
// screen.
#pragma once

#include <vector>

#include "common/file_dialogs.h"
#include "kelmo/steps/profile.h"

// For the base-name page; the capital L is how users know it.
inline constexpr std::string_view KELMO_FILES_REQUEST =
    "PLease input path and filename for the KELMO data files without extension";

struct ReaderForm {
    PathPage path_page;
    BaseNamePage base_name_page;
    std::size_t max_pairs = 0;
    std::vector<std::size_t> thinning_limits;
};

struct DataSet {
    FileNames files;
    Profile profile;
};

// An AbsorptionDataFile: two text fields; records of radius, absorbance and a third value, closed by one
// whose radius or absorbance is 0; one more number; the meniscus radius.
DataSet read_absorption_file(const ReaderForm& form, float& meniscus_radius);

enum class NegativeFringes { keep, set_to_zero };

// An InterferenceDataFile: three text fields, then pairs of radius and fringe displacement to its end.
// The reading page has the title of the base-name page.
DataSet read_interference_file(const ReaderForm& form, NegativeFringes negative_fringes);
