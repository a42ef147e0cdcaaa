#pragma once

#include <span>
#include <string_view>

namespace gleam {

// One text file of game/art/assets/ as the build embedded it (the build generates the
// definition of embedded_art_files from the folder, so adding a file needs no code).
struct EmbeddedArtFile {
    std::string_view path;  // from the source tree's root, for error messages
    std::string_view text;
};

// Every embedded asset file, sorted by path.
std::span<const EmbeddedArtFile> embedded_art_files();

}  // namespace gleam
