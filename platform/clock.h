#pragma once

#include <string>

// Today in local time, as MM-DD-YYYY.
std::string current_date();
