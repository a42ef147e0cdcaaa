#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace gleam {

// Limits on the shape of a save document. They lie well beyond anything the game writes (its
// longest expedition log has tens of thousands of minutes) and only stop hostile files from
// exhausting the stack or the memory at start-up.
inline constexpr std::size_t kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonObjectKeys = std::size_t{1} << 20;

// Parses `text` into `document` in one streaming pass, in time linear in its size: keys are
// appended in file order without looking for an earlier copy, so a repeated key keeps both
// entries and lookups find the first. Returns an empty text on success, otherwise why the
// text is not usable (a syntax error says at which byte; text that simply stops says so).
std::string parse_bounded_json(std::string_view text, nlohmann::ordered_json& document);

}  // namespace gleam
