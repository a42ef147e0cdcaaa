#pragma once

#include <string>

namespace gleam {

// Only web addresses of the form https://… may leave the game; anything that could name a file,
// run script or smuggle a second argument is refused.
bool is_openable_url(const std::string& url);

}  // namespace gleam
