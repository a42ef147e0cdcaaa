#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/image.h"

namespace gleam {

// Encodes an image as an 8-bit RGBA PNG (colour type 6, no interlace). Every row uses filter
// type 0, so the inflated IDAT stream is each row's filter byte followed by its raw RGBA bytes.
std::vector<uint8_t> encode_png(const Image& image);

// Writes the encoded image to `path`; false (with a console line) when the file cannot be written.
bool write_png(const std::filesystem::path& path, const Image& image);

}  // namespace gleam
