/*
 * Opens fonts through SDL_ttf, measures single lines and renders them as white images whose alpha
 * holds the glyph shapes. Measuring and drawing both get their font from font_for, which keeps
 * each opened font until destruction. If a font cannot be opened, callers get the nominal size as
 * height and zero width rather than an error.
 */
#include "platform/sdl/sdl_fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <iostream>

namespace gleam {

namespace {

constexpr int kLargestSize = 1000;

// "DejaVuSans.ttf" -> "DejaVuSans-Bold.ttf", when that file is there.
std::string sibling(const std::string& regular, const char* suffix) {
    std::filesystem::path p(regular);
    std::filesystem::path candidate =
        p.parent_path() / (p.stem().string() + suffix + p.extension().string());
    std::error_code ec;
    return std::filesystem::is_regular_file(candidate, ec) ? candidate.string() : std::string();
}

}  // namespace

std::unique_ptr<SdlFonts> SdlFonts::open(const std::string& regular_path, std::string& error) {
    // SDL_ttf counts its starts, so each success here is matched by one TTF_Quit in the
    // destructor. A failed start returns before any object exists, so nothing is left to undo.
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlFonts> fonts(new SdlFonts(regular_path));
    // Opening the default style at once proves the regular file usable. On failure the message is
    // built before the object is destroyed and SDL_ttf shut down.
    if (!fonts->font_for(FontStyle{})) {
        error = "The font " + regular_path + " cannot be opened: " + TTF_GetError();
        return nullptr;
    }
    return fonts;
}

// The parameter is moved from first, so the siblings are derived from the member regular_, which
// must stay declared ahead of them.
SdlFonts::SdlFonts(std::string regular_path)
    : regular_(std::move(regular_path)),
      bold_(sibling(regular_, "-Bold")),
      italic_(sibling(regular_, "-Oblique")),
      bold_italic_(sibling(regular_, "-BoldOblique")) {}

SdlFonts::~SdlFonts() {
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

TTF_Font* SdlFonts::font_for(const FontStyle& style) {
    // Clamped before the key is made, so sizes 1000 and 5000 share one font.
    int size = std::clamp(style.size, 1, kLargestSize);
    auto key = std::make_tuple(size, style.italic, style.bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    // The closest real face, then SDL_ttf's synthetic styles for whatever it lacks.
    const std::string* path = &regular_;
    bool has_bold = false;
    bool has_italic = false;
    // With only a -Bold file present, bold italic takes the second branch and gets its slant
    // synthetically below.
    if (style.bold && style.italic && !bold_italic_.empty()) {
        path = &bold_italic_;
        has_bold = has_italic = true;
    } else if (style.bold && !bold_.empty()) {
        path = &bold_;
        has_bold = true;
    } else if (style.italic && !italic_.empty()) {
        path = &italic_;
        has_italic = true;
    }
    TTF_Font* font = TTF_OpenFont(path->c_str(), size);
    if (!font) {
        std::cerr << "Could not open " << *path << " at size " << size << ": " << TTF_GetError()
                  << '\n';
        // A failure is not stored, so the next request for this style tries the file again.
        return nullptr;
    }
    int synthetic = TTF_STYLE_NORMAL;
    if (style.bold && !has_bold) {
        synthetic |= TTF_STYLE_BOLD;
    }
    if (style.italic && !has_italic) {
        synthetic |= TTF_STYLE_ITALIC;
    }
    // Set once per font: the style is part of the key, so no other style shares this handle.
    TTF_SetFontStyle(font, synthetic);
    fonts_.emplace(key, font);
    return font;
}

double SdlFonts::line_height(const FontStyle& style) {
    TTF_Font* font = font_for(style);
    return font ? TTF_FontHeight(font) : style.size;
}

Vec2 SdlFonts::measure(std::string_view text, const FontStyle& style) {
    TTF_Font* font = font_for(style);
    if (!font) {
        return {0.0, static_cast<double>(style.size)};
    }
    double height = TTF_FontHeight(font);
    if (text.empty()) {
        return {0.0, height};
    }
    int w = 0;
    int h = 0;
    // A string_view need not end in a null, which SDL_ttf requires.
    std::string line(text);
    if (TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) {
        return {0.0, height};
    }
    // The height is the font's, not the measured h, so it agrees with line_height.
    return {static_cast<double>(w), height};
}

ImageRef SdlFonts::rasterize(std::string_view text, const FontStyle& style) {
    TTF_Font* font = font_for(style);
    auto empty = std::make_shared<Image>(0, font ? TTF_FontHeight(font) : style.size);
    if (!font || text.empty()) {
        return empty;
    }
    std::string line(text);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        return empty;
    }
    // Blended output is 32-bit ARGB; only its coverage (alpha) matters, the colour is white.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) {
        return empty;
    }
    auto image = std::make_shared<Image>(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // The pitch is in bytes and may include padding, so rows are stepped in bytes before the
        // cast to pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          static_cast<size_t>(y) * argb->pitch);
        uint8_t* out = &image->rgba[static_cast<size_t>(y) * image->width * 4];
        for (int x = 0; x < argb->w; ++x) {
            out[x * 4 + 0] = 255;
            out[x * 4 + 1] = 255;
            out[x * 4 + 2] = 255;
            // Alpha is the top byte of the packed value on either byte order: 0x80FFFFFF gives
            // 128.
            out[x * 4 + 3] = static_cast<uint8_t>(row[x] >> 24);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return image;
}

}  // namespace gleam
