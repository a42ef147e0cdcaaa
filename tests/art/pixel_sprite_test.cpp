/*
 * Checks how grids of characters become images and how an outline is laid around opaque pixels.
 * The tests build small sprites from one shared two-colour palette and compare single pixels, so a
 * failure points at a position.
 */
#include "game/art/pixel_sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace gleam {
namespace {

const Color kRed = Color::rgb8(200, 0, 0);
const Color kBlue = Color::rgb8(0, 0, 200);
const std::vector<PaletteKey> kKeys{{'r', kRed}, {'b', kBlue}};

Color at(const Image& img, int x, int y) {
    return img.pixel(x, y);
}
// Looks at alpha alone, so the colour stored under a transparent pixel does not matter.
bool clear(const Image& img, int x, int y) {
    return img.pixel(x, y).a == 0.0f;
}

TEST(SpriteGrid, MapsCharactersToColoursAndDotsAndSpacesToTransparent) {
    const std::string_view rows[] = {"r.b", "b r"};
    Image img = sprite_from_grid(rows, kKeys);
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 2);
    EXPECT_EQ(at(img, 0, 0), kRed);
    EXPECT_TRUE(clear(img, 1, 0));
    EXPECT_EQ(at(img, 2, 0), kBlue);
    EXPECT_EQ(at(img, 0, 1), kBlue);
    EXPECT_TRUE(clear(img, 1, 1));
    EXPECT_EQ(at(img, 2, 1), kRed);
}

TEST(SpriteGrid, ALaterKeyRecoloursAnEarlierOne) {
    const std::string_view rows[] = {"r"};
    // Appending leaves two entries for 'r' in the palette, and the last one has to win.
    std::vector<PaletteKey> keys = kKeys;
    keys.push_back({'r', kBlue});
    EXPECT_EQ(at(sprite_from_grid(rows, keys), 0, 0), kBlue);
}

TEST(SpriteGrid, ScaleIsNearestNeighbourAndFlipMirrors) {
    const std::string_view rows[] = {"rb"};
    // Without the flip, red would fill columns 0 to 2; mirrored, blue does.
    Image img = sprite_from_grid(rows, kKeys, {.scale = 3, .flip_horizontal = true});
    ASSERT_EQ(img.width, 6);
    ASSERT_EQ(img.height, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 6; ++x) {
            EXPECT_EQ(at(img, x, y), x < 3 ? kBlue : kRed) << x << "," << y;
        }
    }
}

TEST(SpriteGrid, FaultyGridsFailWithAMessageNamingTheFault) {
    struct Case {
        std::vector<std::string_view> rows;
        int scale;
        std::string expected;
    };
    // The expected texts are fragments searched for in the message. The first two cases also pin
    // down that rows and columns are counted from 0.
    const std::vector<Case> cases{
        {{"rr", "r", "rr"}, 1, "row 1 is 1 wide, expected 2"},
        {{"rr", "rq"}, 1, "row 1 column 1: character 'q' is not in the palette"},
        {{}, 1, "empty"},
        {{"r"}, 0, "scale must be at least 1"},
    };
    for (const Case& c : cases) {
        try {
            sprite_from_grid(c.rows, kKeys, {.scale = c.scale});
            // Reached when nothing was thrown, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no error for " << c.expected;
        } catch (const SpriteGridError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(SpriteOutline, PaintsOnlyTransparentSideNeighboursOfOpaquePixels) {
    // Two empty cells on every side leave room to see where the outline stops.
    const std::string_view rows[] = {".....", ".....", "..r..", ".....", "....."};
    Image img = sprite_from_grid(rows, kKeys);
    img.set_pixel(4, 4, pal::with_alpha(kBlue, 0.25f));  // a faint glow pixel stays as it is
    Image out = outlined(img, kBlue);
    EXPECT_EQ(at(out, 2, 2), kRed);
    for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}}) {
        EXPECT_EQ(at(out, x, y), kBlue) << x << "," << y;
    }
    // Two diagonal neighbours and a pixel two steps away must stay empty, so the outline is one
    // pixel thick and has no corners.
    for (auto [x, y] : {std::pair{1, 1}, {3, 3}, {0, 2}}) {
        EXPECT_TRUE(clear(out, x, y)) << x << "," << y;
    }
    EXPECT_EQ(out.pixel(4, 4), img.pixel(4, 4));
}

}  // namespace
}  // namespace gleam
