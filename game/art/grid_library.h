#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/art/pixel_sprite.h"

namespace gleam {

// A fault in an asset file; the message starts with "path:line:".
class ArtAssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One hand-drawn grid: its rows and the keys that recolour the shared legend for it.
struct ArtGrid {
    std::vector<std::string_view> rows;
    std::vector<PaletteKey> keys;
};

// The hand-drawn grids of the asset files (the format is described in
// game/art/assets/README.md). The texts handed in must outlive the library.
class GridLibrary {
  public:
    // Parses one file's grids (and legend keys) under "<file stem>/<grid name>".
    void add_file(std::string_view path, std::string_view text);
    // Checks that every character of every grid has a colour; call after the last file.
    void check() const;

    // The grid "set/name"; throws SpriteGridError for an unknown name.
    const ArtGrid& grid(std::string_view name) const;
    std::vector<std::string> names() const;
    // Keys shared by all grids.
    std::span<const PaletteKey> legend() const { return legend_; }

  private:
    struct Source {
        std::string path;
        int first_row_line = 0;
        std::string code_keys;  // characters whose colours the drawing code supplies
    };
    std::map<std::string, ArtGrid, std::less<>> grids_;
    std::map<std::string, Source, std::less<>> sources_;
    std::vector<PaletteKey> legend_;
};

// The grids of every embedded asset file, parsed and checked on first use. A malformed file
// throws ArtAssetError naming the file and line.
const GridLibrary& art_grids();

// Shorthand for art_grids().grid(name).
const ArtGrid& art_grid(std::string_view name);

}  // namespace gleam
