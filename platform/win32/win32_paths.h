#pragma once

#include <string>

namespace gleam {

// %APPDATA%\Gleamore\Gleamore, made if missing, in UTF-8 with a trailing '/': the folder SDL's
// preference path names on Windows, so saves move between the two builds. Empty when the system
// offers no such folder or it cannot be made.
std::string roaming_data_folder();

}  // namespace gleam
