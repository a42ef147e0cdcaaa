#pragma once

#include <cstdint>
#include <vector>

namespace gleam {

// Packs `raw` as a zlib stream (RFC 1950) holding one deflate block (RFC 1951) of the fixed
// Huffman codes, with repeats found by a 32 KiB window. Pictures compress well this way: a
// pixel repeats the one beside it or above it far more often than anything else happens. The
// same bytes give the same stream on every build, unlike a system zlib of some version.
std::vector<uint8_t> zlib_compress(const std::vector<uint8_t>& raw);

// The Adler-32 sum that ends a zlib stream.
uint32_t adler32_of(const std::vector<uint8_t>& bytes);

}  // namespace gleam
