/*
 * Turns lines of text into white images whose alpha holds the glyph coverage, using stb_truetype.
 * Opening reads the files and parses them into faces; each request then picks a face and scale for
 * its style, lays the glyphs out along a pen, and either returns the size or paints them.
 * Measuring and painting share the same layout, so a measured width equals the image's width. A
 * style without its own face borrows another, sheared while painting if it should be italic and is
 * not.
 */
#include "platform/fonts/stb_fonts.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>

namespace gleam {

namespace {

constexpr int kLargestSize = 1000;
// How far a slanted line leans: the shear SDL_ttf gives its synthetic italics.
constexpr double kSlant = 0.207;
constexpr char32_t kReplacement = 0xFFFD;

// One code point from the front of `text`, which it consumes; malformed bytes become U+FFFD.
char32_t next_code_point(std::string_view& text) {
    // The text must not be empty; lay_out checks that before each call.
    const auto lead = static_cast<unsigned char>(text[0]);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // An invalid lead byte, or a sequence cut off by the end of the text, costs one byte, so
    // decoding resumes at the next.
    if (length == 0 || static_cast<size_t>(length) > text.size()) {
        text.remove_prefix(1);
        return kReplacement;
    }
    // The mask keeps the lead byte's payload: for length 2 it is 0x7F >> 2 = 0x1F, so 0xC3 gives
    // 3, and a following 0xA9 makes (3 << 6) | 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            // The offending byte is not consumed, since it may begin the next character.
            text.remove_prefix(i);
            return kReplacement;
        }
        cp = (cp << 6) | (byte & 0x3F);
    }
    text.remove_prefix(length);
    // Smallest code point that needs each length, indexed by length. Anything below is overlong:
    // 0xC0 0x80 decodes to 0, under 0x80, and is replaced.
    static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacement;
    }
    return cp;
}

}  // namespace

// `info` points into `bytes`, so the two live together and the bytes must not change once the font
// is initialised.
struct StbFonts::Face {
    std::vector<uint8_t> bytes;
    stbtt_fontinfo info{};
    int ascender = 0;
    int descender = 0;
};

StbFonts::~StbFonts() = default;

std::unique_ptr<StbFonts> StbFonts::open(const std::string& regular_path, std::string& error,
                                         bool kerning) {
    FontFaces faces;
    if (!read_font_faces(regular_path, faces, error)) {
        return nullptr;
    }
    auto fonts = create(std::move(faces), error, kerning);
    if (!fonts) {
        error = regular_path + ": " + error;
    }
    return fonts;
}

std::unique_ptr<StbFonts> StbFonts::create(FontFaces faces, std::string& error, bool kerning) {
    std::unique_ptr<StbFonts> fonts(new StbFonts());
    fonts->kerning_ = kerning;
    // Null means either an absent face, which is allowed, or a bad one, which also adds to
    // `error`. The check after the four calls tells them apart, so several bad faces are named at
    // once.
    auto add = [&](std::vector<uint8_t>& bytes, const char* name) -> const Face* {
        if (bytes.empty()) {
            return nullptr;
        }
        auto face = std::make_unique<Face>();
        face->bytes = std::move(bytes);
        const int offset = stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
        if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
            error += std::string(error.empty() ? "" : "; ") + "the " + name +
                     " face is not a TrueType font";
            return nullptr;
        }
        int line_gap = 0;
        stbtt_GetFontVMetrics(&face->info, &face->ascender, &face->descender, &line_gap);
        // Faces are held by pointer, so the raw pointers returned here stay valid as the vector
        // grows.
        fonts->faces_.push_back(std::move(face));
        return fonts->faces_.back().get();
    };
    if (faces.regular.empty()) {
        error = "no regular font face was given";
        return nullptr;
    }
    fonts->regular_ = add(faces.regular, "regular");
    fonts->bold_ = add(faces.bold, "bold");
    fonts->italic_ = add(faces.italic, "italic");
    fonts->bold_italic_ = add(faces.bold_italic, "bold italic");
    // Any text counts as failure, so `error` must be empty on entry.
    if (!error.empty()) {
        return nullptr;
    }
    return fonts;
}

StbFonts::Sized StbFonts::sized(const FontStyle& style) {
    const Face* face = regular_;
    bool slanted = style.italic;
    // Bold italic tries its own face, then bold slanted, then italic as it is, then regular
    // slanted.
    if (style.bold && style.italic && bold_italic_) {
        face = bold_italic_;
        slanted = false;
    } else if (style.bold && bold_) {
        face = bold_;
    } else if (style.italic && italic_) {
        face = italic_;
        slanted = false;
    }
    Sized s;
    s.face = face;
    s.slanted = slanted;
    const int size = std::clamp(style.size, 1, kLargestSize);
    s.scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(size));
    s.ascent = static_cast<int>(std::ceil(face->ascender * s.scale));
    // The descender is negative, hence the subtraction. At scale 1/64, ascender 1900 and descender
    // -480 give an ascent of 30 and a height of 38.
    s.height = static_cast<int>(std::ceil((face->ascender - face->descender) * s.scale));
    return s;
}

StbFonts::Layout StbFonts::lay_out(std::string_view text, const Sized& font) const {
    Layout layout;
    const stbtt_fontinfo& info = font.face->info;
    int pen = 0;
    int right = 0;
    int previous = -1;
    while (!text.empty()) {
        const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(next_code_point(text)));
        if (kerning_ && previous >= 0) {
            // Kerning and advances are rounded one by one, so the pen stays on whole pixels.
            pen += static_cast<int>(
                std::lround(stbtt_GetGlyphKernAdvance(&info, previous, glyph) * font.scale));
        }
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, glyph, font.scale, font.scale, &x0, &y0, &x1, &y1);
        // A space has an empty box: it moves the pen but adds no ink to the extent.
        if (x1 > x0 && y1 > y0) {
            if (font.slanted) {
                // y grows downwards from the baseline, so ink below it leans left and ink above
                // leans right. A glyph 20 pixels tall gains ceil(20 * 0.207) = 5 on the right.
                x0 -= static_cast<int>(std::ceil(std::max(0, y1) * kSlant));
                x1 += static_cast<int>(std::ceil(std::max(0, -y0) * kSlant));
            }
            layout.left = std::min(layout.left, pen + x0);
            right = std::max(right, pen + x1);
        }
        layout.glyphs.push_back({glyph, pen});
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
        pen += static_cast<int>(std::lround(advance * font.scale));
        previous = glyph;
    }
    // Covers ink beyond the last advance as well as trailing spaces. With left -2, right 50 and
    // pen 48 the width is 52.
    layout.width = std::max(right, pen) - layout.left;
    return layout;
}

double StbFonts::line_height(const FontStyle& style) {
    return sized(style).height;
}

Vec2 StbFonts::measure(std::string_view text, const FontStyle& style) {
    const Sized font = sized(style);
    const double width = text.empty() ? 0.0 : lay_out(text, font).width;
    return {width, static_cast<double>(font.height)};
}

ImageRef StbFonts::rasterize(std::string_view text, const FontStyle& style) {
    const Sized font = sized(style);
    if (text.empty()) {
        // Empty text still takes up a full line's height.
        return std::make_shared<Image>(0, font.height);
    }
    const Layout layout = lay_out(text, font);
    const int w = layout.width;
    const int h = font.height;
    // Floats, because overlapping glyphs and split slanted pixels add up and may pass 255 before
    // the final cap.
    std::vector<float> coverage(static_cast<size_t>(w) * h, 0.0f);
    std::vector<uint8_t> bitmap;
    const stbtt_fontinfo& info = font.face->info;
    for (const Placed& placed : layout.glyphs) {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        stbtt_GetGlyphBitmapBox(&info, placed.glyph, font.scale, font.scale, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0;
        const int gh = y1 - y0;
        if (gw <= 0 || gh <= 0) {
            continue;
        }
        bitmap.assign(static_cast<size_t>(gw) * gh, 0);
        stbtt_MakeGlyphBitmap(&info, bitmap.data(), gw, gh, gw, font.scale, font.scale,
                              placed.glyph);
        // Subtracting `layout.left` turns pen positions into image columns, so ink left of the
        // pen's start still lands inside.
        const int left = placed.pen + x0 - layout.left;
        const int top = font.ascent + y0;
        for (int gy = 0; gy < gh; ++gy) {
            const int y = top + gy;
            // Glyphs may reach beyond the font's stated ascent or descent; such rows are cut off.
            if (y < 0 || y >= h) {
                continue;
            }
            // A slanted row moves right by its height above the baseline, split between the two
            // pixels it straddles.
            const double shift = font.slanted ? kSlant * (font.ascent - (y + 0.5)) : 0.0;
            // Floor, not truncation, keeps `part` from going negative below the baseline: a shift
            // of -0.3 gives whole -1 and part 0.7.
            const int whole = static_cast<int>(std::floor(shift));
            const auto part = static_cast<float>(shift - whole);
            float* row = &coverage[static_cast<size_t>(y) * w];
            for (int gx = 0; gx < gw; ++gx) {
                const float c = bitmap[static_cast<size_t>(gy) * gw + gx];
                if (c == 0.0f) {
                    continue;
                }
                const int x = left + gx + whole;
                if (x >= 0 && x < w) {
                    row[x] += c * (1.0f - part);
                }
                // Tested apart from x, which may be -1 while its right neighbour is column 0.
                if (part > 0.0f && x + 1 >= 0 && x + 1 < w) {
                    row[x + 1] += c * part;
                }
            }
        }
    }
    auto image = std::make_shared<Image>(w, h);
    for (size_t i = 0; i < coverage.size(); ++i) {
        uint8_t* p = &image->rgba[i * 4];
        p[0] = p[1] = p[2] = 255;
        // Adding 0.5 rounds to nearest, and the cap keeps larger sums within the byte.
        p[3] = static_cast<uint8_t>(std::min(255.0f, coverage[i] + 0.5f));
    }
    return image;
}

}  // namespace gleam
