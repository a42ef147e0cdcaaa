#pragma once

#include <string>

namespace gleam {

// Finds the text font: the path asked for, else beside the executable, else the system copy,
// else whatever fontconfig names for DejaVu Sans. Empty (with a message naming every place tried
// and the package that provides the font) when nothing readable turns up.
std::string locate_font(const std::string& requested_path, std::string& error);

}  // namespace gleam
