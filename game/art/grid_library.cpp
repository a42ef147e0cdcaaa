/*
 * Turns the embedded art text files into named grids of characters with colour keys, and hands
 * them out by name. The first call of art_grids feeds the files to add_file one by one, then runs
 * check once; the order matters because the files share one legend, so a grid may use a key that a
 * later file defines. Malformed text throws ArtAssetError with path and line, an unknown grid name
 * throws SpriteGridError.
 */
#include "game/art/grid_library.h"

#include <array>
#include <charconv>
#include <optional>
#include <tuple>
#include <utility>

#include "game/art/art_assets.h"
#include "game/art/palette.h"

namespace gleam {
namespace {

// The palette by the names palette.h gives it, so asset files and drawing code share colours.
std::optional<Color> palette_color(std::string_view name) {
    // Names match exactly, including case. The array's length is written out, so a new colour
    // needs the 35 raised as well.
    static constexpr std::array<std::pair<std::string_view, Color>, 35> kNamed{{
        {"OUTLINE", pal::OUTLINE},
        {"WHITE", pal::WHITE},
        {"SKIN", pal::SKIN},
        {"SKIN_SHADE", pal::SKIN_SHADE},
        {"METAL_LIGHT", pal::METAL_LIGHT},
        {"METAL", pal::METAL},
        {"METAL_DARK", pal::METAL_DARK},
        {"GOLD_LIGHT", pal::GOLD_LIGHT},
        {"GOLD", pal::GOLD},
        {"GOLD_DARK", pal::GOLD_DARK},
        {"ORE_LIGHT", pal::ORE_LIGHT},
        {"ORE", pal::ORE},
        {"ORE_DARK", pal::ORE_DARK},
        {"PURPLE_LIGHT", pal::PURPLE_LIGHT},
        {"PURPLE", pal::PURPLE},
        {"PURPLE_DARK", pal::PURPLE_DARK},
        {"WOOD_LIGHT", pal::WOOD_LIGHT},
        {"WOOD", pal::WOOD},
        {"WOOD_DARK", pal::WOOD_DARK},
        {"GRASS_LIGHT", pal::GRASS_LIGHT},
        {"GRASS", pal::GRASS},
        {"GRASS_DARK", pal::GRASS_DARK},
        {"STONE_LIGHT", pal::STONE_LIGHT},
        {"STONE", pal::STONE},
        {"STONE_DARK", pal::STONE_DARK},
        {"CAVE_DEEP", pal::CAVE_DEEP},
        {"RED_LIGHT", pal::RED_LIGHT},
        {"RED", pal::RED},
        {"RED_DARK", pal::RED_DARK},
        {"SKY", pal::SKY},
        {"UI_PANEL_LIGHT", pal::UI_PANEL_LIGHT},
        {"UI_PANEL", pal::UI_PANEL},
        {"UI_PANEL_DARK", pal::UI_PANEL_DARK},
        {"TRANSPARENT", pal::TRANSPARENT},
        {"BLACK", Color::rgb8(0, 0, 0)},
    }};
    for (const auto& [key, color] : kNamed) {
        if (key == name) {
            return color;
        }
    }
    return std::nullopt;
}

// "#rrggbb", "#rrggbbaa" (for the soft edges of shadows and veils) or a palette name.
std::optional<Color> parse_color(std::string_view text) {
    if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
        // Alpha starts at 255 and is overwritten only by the nine-character form: "#ff8000" runs
        // the loop three times and gives 255, 128, 0, 255.
        int channels[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
            const char* first = text.data() + 1 + i * 2;
            auto [end, ec] = std::from_chars(first, first + 2, channels[i], 16);
            // from_chars stops quietly at a bad digit, so the end is compared too: "1g" would
            // otherwise pass as 1. It also accepts a minus sign, hence the test for negative
            // values.
            if (ec != std::errc{} || end != first + 2 || channels[i] < 0) {
                return std::nullopt;
            }
        }
        return Color::rgb8(channels[0], channels[1], channels[2], channels[3]);
    }
    return palette_color(text);
}

// Cells that need no colour. The same test stops a key from claiming these characters and lets
// check skip them.
bool is_clear_cell(char c) {
    return c == '.' || c == ' ';
}

// Splits at runs of spaces and tabs. The words are views into the line and are never empty, which
// add_file relies on when it reads the first character of words[0]; a blank line gives no words at
// all.
std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        if (i > start) {
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

// The name between the last slash and the first dot after it: "assets/camp_art.txt" gives
// "camp_art", and "a.b.txt" gives "a".
std::string_view file_stem(std::string_view path) {
    size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

// "grid NAME WIDTHxHEIGHT" as name, width and height; a malformed header gives zero sizes.
std::tuple<std::string_view, int, int> read_grid_header(
    const std::vector<std::string_view>& words) {
    if (words.size() != 3) {
        return {{}, 0, 0};
    }
    std::string_view size = words[2];
    size_t x = size.find('x');
    if (x == std::string_view::npos) {
        return {{}, 0, 0};
    }
    int w = 0;
    int h = 0;
    std::string_view ws = size.substr(0, x);
    std::string_view hs = size.substr(x + 1);
    auto rw = std::from_chars(ws.data(), ws.data() + ws.size(), w);
    auto rh = std::from_chars(hs.data(), hs.data() + hs.size(), h);
    // Both numbers must use up their whole text, so "48x48x" fails. The empty tests are needed
    // because parsing nothing also ends at the end. A number too large for int leaves its 0 in
    // place, and a negative one is returned as it is; the caller refuses both.
    if (rw.ptr != ws.data() + ws.size() || rh.ptr != hs.data() + hs.size() || ws.empty() ||
        hs.empty()) {
        return {{}, 0, 0};
    }
    return {words[1], w, h};
}

// Reads a file line by line, numbering from 1 and dropping a Windows line end.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}
    bool next(std::string_view& line) {
        if (pos_ >= text_.size()) {
            return false;
        }
        size_t end = text_.find('\n', pos_);
        if (end == std::string_view::npos) {
            end = text_.size();
        }
        line = text_.substr(pos_, end - pos_);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // Steps past the line feed. After a last line without one this is size + 1, which the test
        // at the top of next also treats as the end. A text that ends in a line feed yields no
        // extra empty line.
        pos_ = end + 1;
        ++number_;
        return true;
    }
    int number() const { return number_; }

  private:
    std::string_view text_;
    size_t pos_ = 0;
    int number_ = 0;
};

}  // namespace

// Reads one file, with grid as the parser's state: null before the first header, no rows while in
// a header, some rows while in the picture, and full once height is reached. Keys before the first
// grid go to the shared legend, keys in a header to that grid alone.
void GridLibrary::add_file(std::string_view path, std::string_view text) {
    // Always throws, so the code after a call to it may count on the tested condition, such as
    // color holding a value.
    auto fail = [path](int line, const std::string& what) {
        throw ArtAssetError(std::string(path) + ":" + std::to_string(line) + ": " + what);
    };
    auto read_key = [&](const std::vector<std::string_view>& words, int line) {
        if (words.size() != 3 || words[1].size() != 1 || is_clear_cell(words[1][0])) {
            fail(line, "expected \"key C COLOUR\" with one character C other than '.'");
        }
        std::optional<Color> color = parse_color(words[2]);
        if (!color) {
            fail(line, "\"" + std::string(words[2]) +
                           "\" is neither #rrggbb, #rrggbbaa nor a colour of the palette");
        }
        return PaletteKey{words[1][0], *color};
    };

    LineReader reader(text);
    std::string_view line;
    ArtGrid* grid = nullptr;
    Source* source = nullptr;
    int width = 0;
    int height = 0;
    auto take_row = [&](std::string_view row, int n) {
        if (static_cast<int>(row.size()) != width) {
            fail(n, "row " + std::to_string(grid->rows.size()) + " is " +
                        std::to_string(row.size()) + " wide, the grid is " + std::to_string(width));
        }
        // check reports cells by this line; the remaining rows follow it without gaps.
        if (grid->rows.empty()) {
            source->first_row_line = n;
        }
        grid->rows.push_back(row);
    };
    // Called at the next header and at the end of the file. It catches a header without rows or a
    // file that stops mid-grid; in between, a missing row shows up as a following line of the
    // wrong width.
    auto finish_grid = [&](int n) {
        if (grid != nullptr && static_cast<int>(grid->rows.size()) != height) {
            fail(n, "the grid above has " + std::to_string(grid->rows.size()) +
                        " rows, its header says " + std::to_string(height));
        }
        grid = nullptr;
    };
    while (reader.next(line)) {
        int n = reader.number();
        bool mid_grid =
            grid != nullptr && !grid->rows.empty() && static_cast<int>(grid->rows.size()) < height;
        // Once the first row is in, lines are taken raw until the grid is full, so a later row may
        // start with '#' or be all spaces. The first row has no such freedom: blank lines and
        // lines starting with '#' are still skipped there, and "grid" or "key" as its first word
        // is read as a directive.
        if (mid_grid) {
            take_row(line, n);
            continue;
        }
        std::vector<std::string_view> words = split_words(line);
        if (words.empty() || words[0].front() == '#') {
            continue;
        }
        bool in_header = grid != nullptr && grid->rows.empty();
        if (words[0] == "grid") {
            finish_grid(n);
            auto [name, w, h] = read_grid_header(words);
            if (w <= 0 || h <= 0) {
                fail(n, "expected \"grid NAME WIDTHxHEIGHT\"");
            }
            // The prefix keeps equal grid names in different files apart: "house" in camp_art.txt
            // becomes "camp_art/house". Files with the same stem in different folders share one
            // prefix, and so one set of names.
            std::string key = std::string(file_stem(path)) + "/" + std::string(name);
            auto [it, inserted] = grids_.try_emplace(key);
            if (!inserted) {
                fail(n, "a second grid named \"" + std::string(name) + "\" in this set");
            }
            grid = &it->second;
            source = &sources_[key];
            source->path = std::string(path);
            width = w;
            height = h;
        } else if (words[0] == "key" && (grid == nullptr || in_header)) {
            PaletteKey key = read_key(words, n);
            (grid != nullptr ? grid->keys : legend_).push_back(key);
        } else if (words[0] == "code" && in_header && words.size() > 1) {
            // Each character is a key of its own, so "code L M D" and "code LMD" mean the same.
            // They get no colour here; the drawing code supplies it when it builds the picture.
            for (size_t i = 1; i < words.size(); ++i) {
                source->code_keys += words[i];
            }
        } else if (in_header) {
            // Any other line in a header starts the picture. A lone "code" also lands here and
            // counts as a four-wide row.
            take_row(line, n);
        } else {
            fail(n, grid == nullptr
                        ? "expected \"grid\", \"key\" or a comment"
                        : "the grid above already has its " + std::to_string(height) + " rows");
        }
    }
    finish_grid(reader.number());
}

// Throws at the first cell whose character has no colour. Call it after the last add_file, since
// the legend may grow until then.
void GridLibrary::check() const {
    // A table per grid rather than a search per pixel: the scenery grids are large.
    std::array<bool, 256> in_legend{};
    for (const PaletteKey& key : legend_) {
        // The cast keeps the index within 0 to 255 where char is signed and a byte above 127 would
        // be negative.
        in_legend[static_cast<unsigned char>(key.symbol)] = true;
    }
    for (const auto& [name, grid] : grids_) {
        const Source& source = sources_.find(name)->second;
        // Starts afresh from the legend for each grid, so one grid's own keys never excuse a
        // character in another.
        std::array<bool, 256> known = in_legend;
        for (const PaletteKey& key : grid.keys) {
            known[static_cast<unsigned char>(key.symbol)] = true;
        }
        for (char c : source.code_keys) {
            known[static_cast<unsigned char>(c)] = true;
        }
        for (size_t y = 0; y < grid.rows.size(); ++y) {
            for (size_t x = 0; x < grid.rows[y].size(); ++x) {
                char c = grid.rows[y][x];
                if (is_clear_cell(c) || known[static_cast<unsigned char>(c)]) {
                    continue;
                }
                throw ArtAssetError(source.path + ":" +
                                    std::to_string(source.first_row_line + static_cast<int>(y)) +
                                    ": column " + std::to_string(x + 1) + ": character '" +
                                    std::string(1, c) + "' has no colour (not in the legend, " +
                                    "nor a key or code key of the grid)");
            }
        }
    }
}

// The reference points into the library and is valid only as long as the library is.
const ArtGrid& GridLibrary::grid(std::string_view name) const {
    auto it = grids_.find(name);
    if (it == grids_.end()) {
        throw SpriteGridError("no grid named \"" + std::string(name) + "\" in the art assets");
    }
    return it->second;
}

std::vector<std::string> GridLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, grid] : grids_) {
        out.push_back(name);
    }
    return out;
}

const GridLibrary& art_grids() {
    // Parsed on the first call and kept until the program ends, so references from art_grid can be
    // held by picture builders that run later. If parsing throws, the library stays unset and the
    // next call tries again.
    static const GridLibrary library = [] {
        GridLibrary parsed;
        for (const EmbeddedArtFile& file : embedded_art_files()) {
            parsed.add_file(file.path, file.text);
        }
        parsed.check();
        return parsed;
    }();
    return library;
}

// Takes the full name with the file's stem, such as "camp_art/house".
const ArtGrid& art_grid(std::string_view name) {
    return art_grids().grid(name);
}

}  // namespace gleam
