/*
 * Checks the game's pictures by fetching them by name from an ArtRegistry and judging their RGBA
 * bytes, sizes and colours. The helpers at the top count pixels by alpha and compare whole
 * columns; the seam check is built on the column comparison and has a test of its own. A picture
 * that cannot be built comes back as the registry's missing picture instead of an exception, so a
 * non-null result alone does not prove success. Tests that need a registry construct their own,
 * because some of them add entries to it.
 */
#include "game/art/art_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/art/backgrounds.h"
#include "game/art/breakables.h"
#include "game/art/pixel_sprite.h"

namespace gleam {
namespace {

// Pixels at least a quarter opaque: soft pictures such as the shadow count, stray glow does not.
int visible_pixels(const Image& img) {
    int n = 0;
    // Alpha is the fourth byte of each pixel, so the walk starts at index 3 and steps by 4. A
    // fully transparent picture gives 0, whatever colours it holds underneath.
    for (size_t i = 3; i < img.rgba.size(); i += 4) {
        n += img.rgba[i] >= 64 ? 1 : 0;
    }
    return n;
}

int opaque_pixels(const Image& img) {
    int n = 0;
    for (size_t i = 3; i < img.rgba.size(); i += 4) {
        n += img.rgba[i] == 255 ? 1 : 0;
    }
    return n;
}

// Rows in which columns a and b differ clearly (by more than 40 in any channel).
int column_mismatch(const Image& img, int a, int b) {
    int rows = 0;
    for (int y = 0; y < img.height; ++y) {
        // Pixels lie row by row, four bytes each. Widening y first makes the whole index a size_t
        // calculation instead of an int one.
        const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + a) * 4];
        const uint8_t* q = &img.rgba[(static_cast<size_t>(y) * img.width + b) * 4];
        for (int c = 0; c < 4; ++c) {
            // The bytes are promoted to int before the subtraction, so a negative difference
            // survives for abs. Values 10 and 50 differ by exactly 40 and still match; 10 and 51
            // do not.
            if (std::abs(p[c] - q[c]) > 40) {
                ++rows;
                // One channel is enough to condemn the row. Without the break a row could count up
                // to four times, and the result would no longer be a number of rows from 0 to the
                // height.
                break;
            }
        }
    }
    return rows;
}

// A tile repeats seamlessly when its seam (last column against the first) is no harsher than
// 90% of the boundaries between neighbouring art pixels inside the tile: the seam then looks
// like any other step of the picture.
bool seam_is_typical(const Image& img, int pixel_size) {
    std::vector<int> inner;
    // Starts at the last column of the first art pixel and jumps one art pixel at a time, so only
    // true boundaries are measured. Columns inside an enlarged art pixel are equal and would drag
    // the percentile towards 0. With pixel_size 4 the pairs are 3|4, 7|8 and so on. The image must
    // be wider than one art pixel, or there is no boundary to pick from below.
    for (int x = pixel_size - 1; x + 1 < img.width; x += pixel_size) {
        inner.push_back(column_mismatch(img, x, x + 1));
    }
    std::sort(inner.begin(), inner.end());
    // The index stays below the size for any non-empty list: 10 boundaries give index 9, the
    // harshest one, and 63 give index 56.
    int p90 = inner[inner.size() * 9 / 10];
    return column_mismatch(img, img.width - 1, 0) <= p90;
}

TEST(ArtRegistry, EveryNameBuildsAVisiblePictureOnceAndCachesIt) {
    ArtRegistry art;
    std::vector<std::string> names = art.names();
    // Stops here on a short list, since the loop below would pass without checking anything if no
    // names came back.
    ASSERT_GT(names.size(), 150u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const std::string& name : names) {
        ImageRef img = art.get(name);
        ASSERT_TRUE(img) << name;
        // A failed build still returns a picture, which the null check above accepts, so it has to
        // be told apart by comparing with the missing picture.
        EXPECT_NE(img, art.missing_picture()) << name << " failed to build";
        EXPECT_GT(img->width, 0) << name;
        EXPECT_EQ(img->rgba.size(), static_cast<size_t>(img->width) * img->height * 4) << name;
        // More than a fiftieth of the area must be visible, with the division rounding down: a
        // 96x96 picture has 9216 pixels, 9216 / 50 is 184, so it needs at least 185.
        EXPECT_GT(visible_pixels(*img), img->width * img->height / 50) << name;
        EXPECT_EQ(art.get(name), img) << name << " was rebuilt";
    }
}

TEST(ArtRegistry, OffersThePicturesTheScreensAskForByName) {
    ArtRegistry art;
    // Written out by hand instead of taken from names(), so a picture that is renamed or dropped
    // from the registry fails here.
    std::vector<std::string> wanted{"HEART_ICON",
                                    "ENDURANCE_ICON",
                                    "POWER_ICON",
                                    "LUCK_ICON",
                                    "AVARICE_ICON",
                                    "AWARENESS_ICON",
                                    "COLLECTOR_ICON",
                                    "PERCEPTION_ICON",
                                    "KEY_ITEMS_ICON",
                                    "CURRENCY_XP_ICON",
                                    "CURRENCY_GOLD_ICON",
                                    "CURRENCY_INSIGHT_ICON",
                                    "HEALTH_POTION_ICON",
                                    "ENDURANCE_POTION_ICON",
                                    "POWER_POTION_ICON",
                                    "LUCK_POTION_ICON",
                                    "MONSTER_BLOOD_ICON",
                                    "HEART_LEAF_ICON",
                                    "FEATHER_GRASS_ICON",
                                    "SPIKY_STEM_ICON",
                                    "BAMBOO_ICON",
                                    "GLEAMORE_SHARD_ICON",
                                    "GLEAMORE_CHUNK_ICON",
                                    "GLEAMORE_SLAB_ICON",
                                    "WOOD_ICON",
                                    "STONE_ICON",
                                    "FUZZLET_ICON",
                                    "NO_ICON",
                                    "BREAKABLE_SHADOW",
                                    "TREASURE_CHEST",
                                    "CAVE_BG",
                                    "CAMP_BG",
                                    "BOSS_BG",
                                    "PANEL",
                                    "BUTTON_NORMAL",
                                    "BUTTON_PRESSED",
                                    "BUTTON_DISABLED",
                                    "CLOSE_ICON",
                                    "LOCK_ICON",
                                    "SETTINGS_ICON",
                                    "ATTENTION_MARKER",
                                    "EXPEDITION_BUTTON_NOTIFICATION_DEFAULT",
                                    "CHEST_BUTTON_DEFAULT",
                                    "CHEST_BUTTON_PRESSED",
                                    "X_30_BUTTON_DEFAULT",
                                    "X_30_BUTTON_PRESSED",
                                    "X_30_BUTTON_LONG_DEFAULT",
                                    "X_30_BUTTON_LONG_PRESSED",
                                    "EXPEDITION_MAP_BUTTON_DEFAULT",
                                    "EXPEDITION_MAP_BUTTON_PRESSED",
                                    "SETTINGS_BUTTON_NOTIFICATION_DEFAULT",
                                    "PICKAXE_SHEET",
                                    "SWORD_SHEET"};
    for (const char* button : {"HELP", "SETTINGS", "OFFLINE_REWARDS", "BRAMBLEGUARD", "BACKPACK",
                               "PLAYER_STATS", "DISCORD", "DEBUG"}) {
        wanted.push_back(std::string(button) + "_BUTTON_DEFAULT");
        wanted.push_back(std::string(button) + "_BUTTON_PRESSED");
    }
    // Key items are numbered from 0 to 9 but tools from 1 to 10, hence the i + 1 for pickaxes and
    // swords.
    for (int i = 0; i < 10; ++i) {
        wanted.push_back("KEY_ITEM_ICON_" + std::to_string(i));
        wanted.push_back("PICKAXE_" + std::to_string(i + 1));
        wanted.push_back("SWORD_" + std::to_string(i + 1));
    }
    for (int n = 1; n <= 7; ++n) {
        wanted.push_back("GLEAMORE_SHARD_ICON_" + std::to_string(n));
        wanted.push_back("DUMMY_ICON_" + std::to_string(n));
    }
    // Each tier of each kind needs the plain name and three crack stages numbered from 0, such as
    // DUMMY_2, DUMMY_2_CRACK_0 up to DUMMY_2_CRACK_2: 5 tiers x 2 kinds x 4 names make 40.
    for (int tier = 1; tier <= 5; ++tier) {
        for (const char* kind : {"GLEAMORE_ROCK_", "DUMMY_"}) {
            wanted.push_back(kind + std::to_string(tier));
            for (int stage = 0; stage < 3; ++stage) {
                wanted.push_back(kind + std::to_string(tier) + "_CRACK_" + std::to_string(stage));
            }
        }
    }
    for (const std::string& name : wanted) {
        // Asks only whether the name is registered and does not fetch the picture. EXPECT lets the
        // loop go on, so one run lists every absent name.
        EXPECT_TRUE(art.contains(name)) << name;
    }
}

TEST(ArtRegistry, UnknownOrBrokenPicturesShowTheMissingCheckerWithoutThrowing) {
    ArtRegistry art;
    ImageRef missing = art.get("NO_SUCH_PICTURE");
    ASSERT_EQ(missing, art.missing_picture());
    Color magenta = Color::rgb8(255, 0, 255), black = Color::rgb8(0, 0, 0);
    // Three corners are enough to rule out a plain fill and stripes: the colour must change along
    // the top edge and change back down the right edge.
    EXPECT_EQ(missing->pixel(0, 0), magenta);
    EXPECT_EQ(missing->pixel(missing->width - 1, 0), black);
    EXPECT_EQ(missing->pixel(missing->width - 1, missing->height - 1), magenta);

    // The two rows are 2 and 3 wide, so they do not form a rectangle.
    art.add("RAGGED", 4, [] {
        const std::string_view rows[] = {"..", "..."};
        return sprite_from_grid(rows, icon_keys());
    });
    art.add("UNKNOWN_KEY", 4, [] {
        const std::string_view rows[] = {"?"};
        return sprite_from_grid(rows, icon_keys());
    });
    // This builder returns normally, but its image has no pixels, so the registry has to judge the
    // result as well as catch failures.
    art.add("EMPTY", 4, [] { return Image{}; });
    for (const char* name : {"RAGGED", "UNKNOWN_KEY", "EMPTY"}) {
        // Declared outside the macro so that the comparison after it can still see the value.
        ImageRef img;
        EXPECT_NO_THROW(img = art.get(name)) << name;
        EXPECT_EQ(img, art.missing_picture()) << name;
    }
}

TEST(ArtRegistry, TheRegistryEnlargesByTheEntryScale) {
    ArtRegistry art;
    // A grid of one cell makes the scale directly visible: 1 x 5 gives a 5x5 picture.
    art.add("DOT", 5, [] {
        const std::string_view rows[] = {"w"};
        return sprite_from_grid(rows, icon_keys());
    });
    ImageRef dot = art.get("DOT");
    EXPECT_EQ(dot->width, 5);
    EXPECT_EQ(dot->height, 5);
    // Pins the finished width of a built-in picture, after any enlargement.
    EXPECT_EQ(art.get("HEART_ICON")->width, 96);
}

TEST(ArtBackgrounds, EachTileCoversThePortraitCanvasAndRepeatsWithoutAVisibleSeam) {
    ArtRegistry art;
    for (const char* name : {"CAVE_BG", "CAMP_BG", "BOSS_BG"}) {
        ImageRef tile = art.get(name);
        // Width and height must multiply out exactly to the 1080x1920 canvas; a tile even one
        // pixel narrower would fail.
        EXPECT_EQ(tile->width * kBackgroundDisplayScale, 1080) << name;
        EXPECT_EQ(tile->height * kBackgroundDisplayScale, 1920) << name;
        EXPECT_EQ(opaque_pixels(*tile), tile->width * tile->height) << name << " has holes";
        EXPECT_TRUE(seam_is_typical(*tile, kBackgroundScale)) << name;
    }
}

// Guards the helper itself: a seam check that accepted everything would make the background test
// above worthless.
TEST(ArtBackgrounds, TheSeamCheckCatchesATileThatDoesNotWrap) {
    Image ramp(64, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Neighbouring columns differ by 1/63, about 4 of 255, far below the limit of 40, so
            // the 90% mark is 0 rows. The seam puts white against black in all 8 rows, and 8 <= 0
            // is false.
            float v = static_cast<float>(x) / 63.0f;
            ramp.set_pixel(x, y, Color(v, v, v));
        }
    }
    EXPECT_FALSE(seam_is_typical(ramp, 1));
}

TEST(ArtTools, EveryLevelLooksDifferentAndTheBestToolsAreTheRichest) {
    ArtRegistry art;
    for (const std::string kind : {"PICKAXE_", "SWORD_"}) {
        std::set<std::string> looks;
        for (int level = 1; level <= 10; ++level) {
            // The reference outlives the temporary ImageRef, so it relies on the registry keeping
            // the picture cached.
            const std::vector<uint8_t>& px = art.get(kind + std::to_string(level))->rgba;
            // The set compares whole pictures byte by byte and drops duplicates, so two equal
            // levels would leave fewer than 10 entries.
            looks.insert(std::string(px.begin(), px.end()));
        }
        EXPECT_EQ(looks.size(), 10u) << kind;
        EXPECT_GT(opaque_pixels(*art.get(kind + "10")), opaque_pixels(*art.get(kind + "1")))
            << kind;
        ImageRef sheet = art.get(kind + "SHEET");
        EXPECT_EQ(sheet->width, 10 * art.get(kind + "1")->width) << kind;
    }
}

TEST(ArtBreakables, CrackStagesDifferAndTheSheetHoldsThemInOrder) {
    ArtRegistry art;
    for (const std::string base :
         {"GLEAMORE_ROCK_1", "GLEAMORE_ROCK_5", "DUMMY_3", "TREASURE_CHEST"}) {
        ImageRef sheet = art.get(base);
        ImageRef stage0 = art.get(base + "_CRACK_0");
        // The sizes are asserted before any pixel is read, because the loops below index the sheet
        // at up to three frame widths.
        ASSERT_EQ(sheet->width, 3 * stage0->width) << base;
        ASSERT_EQ(sheet->height, stage0->height) << base;
        for (int stage = 0; stage < 3; ++stage) {
            ImageRef frame = art.get(base + "_CRACK_" + std::to_string(stage));
            // Each stage is compared only with the one before it; stage 0 has no predecessor.
            if (stage > 0) {
                EXPECT_NE(frame->rgba, art.get(base + "_CRACK_" + std::to_string(stage - 1))->rgba)
                    << base << " stage " << stage;
            }
            // Samples every seventh pixel in both directions, about one in 49. Stage 2 of a frame
            // W wide is looked up in the sheet from column 2 * W on.
            for (int y = 0; y < frame->height; y += 7) {
                for (int x = 0; x < frame->width; x += 7) {
                    ASSERT_EQ(sheet->pixel(stage * frame->width + x, y), frame->pixel(x, y))
                        << base << " stage " << stage;
                }
            }
        }
    }
}

TEST(ArtBreakables, ExplosionColoursFollowTheTierAndClampOutOfRangeTiers) {
    std::set<std::tuple<float, float, float>> ore;
    for (int tier = 1; tier <= 5; ++tier) {
        Color c = breakable_explosion_color(true, tier);
        // Colours are compared by their exact channel values, so five entries at the end mean that
        // no two tiers share a colour.
        ore.insert({c.r, c.g, c.b});
        EXPECT_EQ(c.a, 1.0f);
    }
    EXPECT_EQ(ore.size(), 5u);
    // Tier 0 must fall back to tier 1 and tier 9 to tier 5, the two ends of the range.
    EXPECT_EQ(breakable_explosion_color(true, 0), breakable_explosion_color(true, 1));
    EXPECT_EQ(breakable_explosion_color(false, 9), breakable_explosion_color(false, 5));
    EXPECT_NE(breakable_explosion_color(false, 1), breakable_explosion_color(true, 1));
}

}  // namespace
}  // namespace gleam
