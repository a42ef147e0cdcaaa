#pragma once

#include <string_view>
#include <vector>

namespace gleam::synth {

// Splits at any of `separators` (by default whitespace), dropping empty pieces.
std::vector<std::string_view> split_tokens(std::string_view text,
                                           std::string_view separators = " \t\n");

}  // namespace gleam::synth
