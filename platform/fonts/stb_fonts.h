#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/text/font_service.h"
#include "platform/fonts/font_faces.h"

struct stbtt_fontinfo;

namespace gleam {

// Text through stb_truetype, for the builds without SDL_ttf (the browser, Windows). Its lines are
// laid out as SdlFonts lays them on Linux, so a layout measured on one looks the same on the
// other: the same line height and baseline (ascent and height rounded up from the font's own
// metrics), advances rounded to whole pixels as hinting leaves them, and a missing italic drawn
// slanted. SDL_ttf sets DejaVu's lines without kerning, so these are unkerned too unless asked:
// kerned, "AVATAR" is some 5% narrower than the same label on Linux.
class StbFonts final : public FontService {
  public:
    // Null with `error` when the regular face is missing or is no font; a damaged optional face
    // is an error too, rather than text that silently changes style.
    static std::unique_ptr<StbFonts> create(FontFaces faces, std::string& error,
                                            bool kerning = false);
    // The regular file and its siblings, read from disk.
    static std::unique_ptr<StbFonts> open(const std::string& regular_path, std::string& error,
                                          bool kerning = false);
    ~StbFonts() override;
    StbFonts(const StbFonts&) = delete;
    StbFonts& operator=(const StbFonts&) = delete;

    Vec2 measure(std::string_view text, const FontStyle& style) override;
    double line_height(const FontStyle& style) override;
    ImageRef rasterize(std::string_view text, const FontStyle& style) override;

  private:
    struct Face;
    // One face at one pixel size.
    struct Sized {
        const Face* face = nullptr;
        float scale = 0.0f;
        int ascent = 0;
        int height = 0;
        bool slanted = false;  // italic asked for, and the face is upright
    };
    // Where each glyph of a line goes: whole-pixel pen positions from the line's left edge.
    struct Placed {
        int glyph = 0;
        int pen = 0;
    };
    struct Layout {
        std::vector<Placed> glyphs;
        int left = 0;  // leftmost ink or 0, whichever is further left
        int width = 0;
    };

    StbFonts() = default;
    Sized sized(const FontStyle& style);
    Layout lay_out(std::string_view text, const Sized& font) const;

    std::vector<std::unique_ptr<Face>> faces_;
    const Face* regular_ = nullptr;
    const Face* bold_ = nullptr;
    const Face* italic_ = nullptr;
    const Face* bold_italic_ = nullptr;
    bool kerning_ = false;
};

}  // namespace gleam
