// The two pages on which the user names the data file and the result files.
#pragma once

#include <optional>
#include <string>

#include "common/pages.h"

struct FileNames {
    std::string data_file_name;
    std::string output_base_name;

    std::string output_file_name(std::string_view extension) const {
        return output_base_name + std::string(extension);
    }
};

struct PathPage {
    ProgramTitle title;
    Lines before_request;
    Lines after_request;
    std::optional<int> confirmation_row;  // none: directly below the repeated name
};

struct BaseNamePage {
    ProgramTitle title;
    std::string_view data_file_text;
    std::string_view request;
};

// Both start over until the user confirms the name, and leave their page on the screen.
std::string ask_data_file_name(const PathPage& page);
std::string ask_output_base_name(const BaseNamePage& page, const std::string& data_file_name);
