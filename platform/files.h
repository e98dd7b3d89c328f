// Whole files in one step each. Any error is a failure that names the file and the reason.
#pragma once

#include <string>
#include <string_view>

std::string read_file(const std::string& path);

// Replaces a file of that name.
void write_file(const std::string& path, std::string_view bytes);

// False, with the reason in errno, unless every byte was written.
[[nodiscard]] bool write_all(int descriptor, std::string_view bytes);
