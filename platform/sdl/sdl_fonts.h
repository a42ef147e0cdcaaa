#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/text/font_service.h"

struct _TTF_Font;

namespace gleam {

// Text through SDL_ttf. One font is opened per size and style and kept. Bold and italic use the
// family's own Bold / Oblique files beside the regular one when they exist, and SDL_ttf's
// synthetic styles otherwise.
class SdlFonts final : public FontService {
  public:
    // Null with `error` when the font cannot be opened.
    static std::unique_ptr<SdlFonts> open(const std::string& regular_path, std::string& error);
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    Vec2 measure(std::string_view text, const FontStyle& style) override;
    double line_height(const FontStyle& style) override;
    ImageRef rasterize(std::string_view text, const FontStyle& style) override;

    const std::string& regular_path() const { return regular_; }

  private:
    explicit SdlFonts(std::string regular_path);
    _TTF_Font* font_for(const FontStyle& style);

    std::string regular_;
    std::string bold_;
    std::string italic_;
    std::string bold_italic_;
    std::map<std::tuple<int, bool, bool>, _TTF_Font*> fonts_;
};

}  // namespace gleam
