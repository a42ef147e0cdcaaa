/*
 * Loads a font family into memory: the regular face must exist and hold bytes, while the other
 * styles are optional. Sibling names are derived from the regular path, and an absent sibling
 * yields an empty vector rather than an error.
 */
#include "platform/fonts/font_faces.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace gleam {

namespace {

bool read_file(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::vector<uint8_t> read_sibling(const std::filesystem::path& regular, const char* suffix) {
    std::vector<uint8_t> bytes;
    // The suffix goes between stem and extension, so the sibling keeps the regular file's folder
    // and type.
    const std::filesystem::path sibling =
        regular.parent_path() / (regular.stem().string() + suffix + regular.extension().string());
    // With an error_code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(sibling, ec)) {
        read_file(sibling, bytes);
    }
    return bytes;
}

}  // namespace

bool read_font_faces(const std::string& regular_path, FontFaces& faces, std::string& error) {
    const std::filesystem::path regular(regular_path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(regular, ec) || !read_file(regular, faces.regular) ||
        faces.regular.empty()) {
        error = "The font " + regular_path +
                " cannot be read (DejaVu Sans comes with the package fonts-dejavu-core).";
        return false;
    }
    faces.bold = read_sibling(regular, "-Bold");
    faces.italic = read_sibling(regular, "-Oblique");
    faces.bold_italic = read_sibling(regular, "-BoldOblique");
    return true;
}

}  // namespace gleam
