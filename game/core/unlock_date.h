#pragma once

#include <string>

namespace gleam {

class World;

// Today's local date as achievements record it when they unlock: MM/DD/YYYY.
std::string get_date_and_format(World& world);

}  // namespace gleam
