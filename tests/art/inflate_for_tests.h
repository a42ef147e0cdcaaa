#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace gleam {

// Unpacks a zlib stream of stored and fixed-code deflate blocks, checking its header and its
// Adler-32 sum; nullopt for anything broken or of another kind. The codes are rebuilt from
// their bit lengths as RFC 1951 describes them, not from the encoder's arithmetic, so a slip in
// the encoder's codes does not cancel out here.
std::optional<std::vector<uint8_t>> inflate_for_tests(const std::vector<uint8_t>& stream);

}  // namespace gleam
