#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gleam {

// Limits on the shape of a save document, checked in a streaming pass before the document is
// built. Building an insertion-ordered JSON object costs time quadratic in its key count, so a
// hostile file with a huge object could stall the start-up; no real save comes near these.
inline constexpr std::size_t kMaxJsonDepth = 64;
inline constexpr std::size_t kMaxJsonObjectKeys = 4096;

// Empty when `text` is well-formed JSON within the limits; otherwise why it is not.
std::string check_json_shape(std::string_view text);

}  // namespace gleam
