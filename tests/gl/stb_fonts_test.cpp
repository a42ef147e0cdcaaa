/*
 * Checks the text that StbFonts measures and rasterizes, using SDL_ttf's results as the yardstick
 * for line heights, baselines and widths. Most tests share one StbFonts opened from the DejaVu
 * file in SetUp, and those that compare also start a headless SDL and ask both sides for the same
 * string and style. Further tests look at the pixels themselves, at kerning, slanted italics and
 * malformed UTF-8. The last one feeds in missing or damaged font data and expects a null result
 * with an error that names the culprit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/fonts/stb_fonts.h"
#include "tests/gl/renderer_pair.h"

namespace gleam::testing {
namespace {

class StbFontsTest : public ::testing::Test {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the tests may use stb_ without
    // checking it.
    void SetUp() override {
        std::string error;
        stb_ = StbFonts::open(kDejaVuSans, error);
        ASSERT_NE(stb_, nullptr) << error;
    }
    std::unique_ptr<StbFonts> stb_;
};

// First and last rows with any ink, so baselines can be compared.
std::pair<int, int> inked_rows(const Image& image) {
    // Ink means alpha above 128, which leaves out the faint edge rows of antialiasing. An image
    // without ink gives {-1, -1}.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.rgba[(static_cast<size_t>(y) * image.width + x) * 4 + 3] > 128) {
                first = first < 0 ? y : first;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

TEST_F(StbFontsTest, LinesAreAsHighAndSitWhereSdlTtfPutsThem) {
    auto sdl = make_headless_sdl();
    ASSERT_NE(sdl, nullptr);
    for (int size : {12, 20, 24, 32, 40, 48, 64, 80, 120}) {
        // FontStyle takes size, italic, bold in that order, so these are regular, bold and italic.
        for (FontStyle style : {FontStyle{size, false, false}, FontStyle{size, false, true},
                                FontStyle{size, true, false}}) {
            SCOPED_TRACE(::testing::Message() << "size " << size << " bold " << style.bold
                                              << " italic " << style.italic);
            // Heights must agree exactly, since layouts stack lines by them; only the glyph's rows
            // within the line get a pixel of leeway.
            EXPECT_EQ(stb_->line_height(style), sdl->fonts().line_height(style));
            EXPECT_EQ(stb_->measure("Hx", style).y, sdl->fonts().measure("Hx", style).y);
            // The cap height's top and the baseline land on the same rows, give or take one.
            const auto [stb_top, stb_bottom] = inked_rows(*stb_->rasterize("H", style));
            const auto [sdl_top, sdl_bottom] = inked_rows(*sdl->fonts().rasterize("H", style));
            EXPECT_NEAR(stb_top, sdl_top, 1);
            EXPECT_NEAR(stb_bottom, sdl_bottom, 1);
        }
    }
}

// Hinting moves SDL_ttf's advances by a pixel here and there; over a line that stays within a
// few pixels, so a layout measured by one fits the text of the other.
TEST_F(StbFontsTest, WidthsStayCloseToSdlTtfs) {
    auto sdl = make_headless_sdl();
    ASSERT_NE(sdl, nullptr);
    const char* lines[] = {"Gold",
                           "Available Space: 1",
                           "AVATAR Wavy",
                           "Level 12: 3,456,789",
                           "The quick brown fox jumps",
                           "Tap!",
                           "Héllo 123 €"};
    double worst = 0.0;
    for (int size : {20, 32, 48, 80}) {
        for (FontStyle style : {FontStyle{size, false, false}, FontStyle{size, false, true},
                                FontStyle{size, true, false}}) {
            for (const char* line : lines) {
                const double stb = stb_->measure(line, style).x;
                const double ttf = sdl->fonts().measure(line, style).x;
                // Relative to SDL_ttf's width, which is above zero as no line in the list is
                // empty.
                const double off = std::abs(stb - ttf) / ttf;
                worst = std::max(worst, off);
                EXPECT_LE(std::abs(stb - ttf), std::max(3.0, ttf * 0.02))
                    << '"' << line << "\" size " << size << " bold " << style.bold << " italic "
                    << style.italic << ": stb " << stb << ", SDL_ttf " << ttf;
                // Plain style at one size only, so the log gets one line for each text rather than
                // one for every combination.
                if (size == 32 && !style.bold && !style.italic) {
                    std::cout << '"' << line << "\" at 32: stb " << stb << ", SDL_ttf " << ttf
                              << '\n';
                }
            }
        }
    }
    std::cout << "widest difference from SDL_ttf: " << worst * 100.0 << "%\n";
}

TEST_F(StbFontsTest, KerningIsThereWhenAskedFor) {
    std::string error;
    // The third argument turns kerning on; stb_ was opened without it and serves as the
    // comparison.
    auto kerned = StbFonts::open(kDejaVuSans, error, true);
    ASSERT_NE(kerned, nullptr) << error;
    const FontStyle style{48};
    // Pairs such as "AV" close up by more than 8 pixels in all, while the "H" pairs below have
    // nothing to kern and must keep their width exactly.
    EXPECT_LT(kerned->measure("AVATAR", style).x, stb_->measure("AVATAR", style).x - 8);
    EXPECT_EQ(kerned->measure("HHHH", style).x, stb_->measure("HHHH", style).x);
}

TEST_F(StbFontsTest, GlyphsAreWhiteWithCoverageInAlphaAndAsWideAsMeasured) {
    for (FontStyle style :
         {FontStyle{48, false, false}, FontStyle{48, true, false}, FontStyle{48, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "italic " << style.italic << " bold " << style.bold);
        ImageRef image = stb_->rasterize("Héllo 123", style);
        const Vec2 measured = stb_->measure("Héllo 123", style);
        // The bitmap must be exactly as large as measure says, or text placed by its measured size
        // would be stretched or cut.
        EXPECT_EQ(image->width, measured.x);
        EXPECT_EQ(image->height, measured.y);
        size_t covered = 0;
        for (size_t i = 0; i < image->rgba.size(); i += 4) {
            // The AND of three bytes is 255 only when each of them is. This holds for fully
            // transparent pixels as well, so smoothing between neighbours brings no dark fringe
            // into the letters' edges.
            EXPECT_EQ(image->rgba[i] & image->rgba[i + 1] & image->rgba[i + 2], 255);
            covered += image->rgba[i + 3] > 0 ? 1 : 0;
        }
        // More than one pixel in twenty must carry some ink: for 12000 pixels, more than 600. An
        // all-transparent image would pass the colour check above.
        EXPECT_GT(covered, image->rgba.size() / 4 / 20);
    }
    // Empty text has no width but keeps the full line height, so an empty line still takes up its
    // row.
    EXPECT_EQ(stb_->measure("", {32}).x, 0.0);
    EXPECT_EQ(stb_->rasterize("", {32})->width, 0);
    EXPECT_EQ(stb_->rasterize("", {32})->height, stb_->line_height({32}));
}

TEST_F(StbFontsTest, StylesUseTheirOwnFacesAndASlantWhereThereIsNone) {
    const FontStyle regular{40};
    const FontStyle bold{40, false, true};
    const FontStyle italic{40, true, false};
    EXPECT_GT(stb_->measure("Shards", bold).x, stb_->measure("Shards", regular).x);
    EXPECT_NE(stb_->rasterize("l", italic)->rgba, stb_->rasterize("l", regular)->rgba);

    // Without an oblique file, italics lean: the top of an "l" lies right of its foot.
    FontFaces upright;
    std::string error;
    ASSERT_TRUE(read_font_faces(kDejaVuSans, upright, error)) << error;
    // Both italic faces are emptied while regular and bold stay, which leaves the slant as the
    // only way to draw italics.
    upright.italic.clear();
    upright.bold_italic.clear();
    auto fonts = StbFonts::create(std::move(upright), error);
    ASSERT_NE(fonts, nullptr) << error;
    ImageRef slanted = fonts->rasterize("l", italic);
    const auto [top, bottom] = inked_rows(*slanted);
    auto leftmost_ink = [&](int y) {
        for (int x = 0; x < slanted->width; ++x) {
            if (slanted->rgba[(static_cast<size_t>(y) * slanted->width + x) * 4 + 3] > 128) {
                return x;
            }
        }
        return -1;
    };
    // One row in from either end avoids the thin edge rows. An upright "l" would have its ink
    // start at nearly the same x in both.
    EXPECT_GT(leftmost_ink(top + 1), leftmost_ink(bottom - 1) + 3);
}

TEST_F(StbFontsTest, AccentsAndSymbolsHaveGlyphsAndBrokenBytesDoNotCrash) {
    const FontStyle style{40};
    // A code point DejaVu lacks draws its empty-box glyph; the letters below are real ones.
    const ImageRef missing = stb_->rasterize("\U000E0100", style);
    // Differing from the empty box is what proves a real glyph, since the box has a width too.
    for (const char* text : {"é", "Ü", "€", "ß", "Ж"}) {
        SCOPED_TRACE(text);
        const ImageRef glyph = stb_->rasterize(text, style);
        EXPECT_GT(glyph->width, 0);
        EXPECT_NE(glyph->rgba, missing->rgba);
    }
    // "é" is one letter of two bytes, not two letters.
    EXPECT_EQ(stb_->measure("é", style).x, stb_->measure("e", style).x);
    // A lead byte alone, a byte that UTF-8 never uses, sequences of three and four bytes cut
    // short, and an overlong form. The second literal is split because "\xFFb" would be read as
    // one longer hex escape.
    for (const char* broken : {"\xC3",
                               "a\xFF"
                               "b",
                               "\xE2\x82", "\xF0\x9F\x98", "\xC0\xAF"}) {
        EXPECT_GT(stb_->measure(broken, style).x, 0.0);
        EXPECT_NE(stb_->rasterize(broken, style), nullptr);
    }
}

TEST(StbFontsErrors, AMissingOrBrokenFontIsAnErrorNotACrash) {
    std::string error;
    EXPECT_EQ(StbFonts::open("/nonexistent/DejaVuSans.ttf", error), nullptr);
    EXPECT_NE(error.find("/nonexistent/DejaVuSans.ttf"), std::string::npos) << error;
    EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;

    // The string is reused, so it is cleared before each attempt; otherwise an old message could
    // satisfy the next check.
    error.clear();
    EXPECT_EQ(StbFonts::create(FontFaces{}, error), nullptr);
    EXPECT_FALSE(error.empty());

    error.clear();
    FontFaces garbage;
    // Not empty, so it gets past a check for missing data and has to fail as a font; the message
    // must say which face was bad.
    garbage.regular = {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(StbFonts::create(std::move(garbage), error), nullptr);
    EXPECT_NE(error.find("regular"), std::string::npos) << error;

    // A damaged bold file is named rather than bold text silently drawn regular.
    error.clear();
    FontFaces faces;
    ASSERT_TRUE(read_font_faces(kDejaVuSans, faces, error)) << error;
    // The other faces are left as read from disk, so the bold one alone can cause the failure.
    faces.bold.assign(64, 0xAB);
    EXPECT_EQ(StbFonts::create(std::move(faces), error), nullptr);
    EXPECT_NE(error.find("bold"), std::string::npos) << error;
}

}  // namespace
}  // namespace gleam::testing
