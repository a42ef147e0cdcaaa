#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gleam {

// The bytes of a font family's TrueType files. Only the regular face is required; a style whose
// file is missing is drawn from the nearest face there is.
struct FontFaces {
    std::vector<uint8_t> regular;
    std::vector<uint8_t> bold;
    std::vector<uint8_t> italic;
    std::vector<uint8_t> bold_italic;
};

// Reads `regular_path` and, beside it, the family's "-Bold", "-Oblique" and "-BoldOblique" files
// when they are there ("DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf"). False with `error` naming the
// file when the regular one cannot be read.
bool read_font_faces(const std::string& regular_path, FontFaces& faces, std::string& error);

}  // namespace gleam
