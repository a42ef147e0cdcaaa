/*
 * Checks how icons are made from pixel art: the art is reduced to its native pixels, enlarged into
 * a square icon and packed into an ICO file. The encoder's output is read back byte by byte
 * against the layout of the format. The last case runs the whole path on the shard's art and
 * compares the result with the icon file kept in the source tree.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "app/tools/ico_file.h"
#include "app/tools/icon_drawing.h"
#include "engine/image.h"
#include "game/art/art_registry.h"

namespace gleam {
namespace {

// Reads four bytes, lowest first. The last is widened before the shift, because a byte of 128 or
// more shifted by 24 would not fit in a signed int.
uint32_t read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}

Image filled(int w, int h, Color c) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.set_pixel(x, y, c);
        }
    }
    return image;
}

TEST(IconDrawing, NativePixelsUndoTheEnlargementAndTheMargin) {
    // Three by two art pixels, enlarged four times, with a see-through margin of 4 around it.
    const Color colours[2][3] = {
        {Color::rgb8(255, 0, 0), Color::rgb8(0, 255, 0), Color::rgb8(0, 0, 255)},
        {Color::rgb8(9, 9, 9), Color::rgb8(0, 0, 0, 0), Color::rgb8(200, 100, 50)}};
    // Three art pixels of 4 plus a margin of 4 on both sides give 20 across; two give 16 down. The
    // see-through pixel within the art must be kept, although it looks like the margin.
    Image big(20, 16);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            big.set_pixel(4 + x, 4 + y, colours[y / 4][x / 4]);
        }
    }
    const Image native = native_pixels(big);
    ASSERT_EQ(native.width, 3);
    ASSERT_EQ(native.height, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(native.pixel(x, y), colours[y][x]) << x << "," << y;
        }
    }
}

TEST(IconDrawing, ArtIsEnlargedByWholeNumbersAndNeverLeavesTheIcon) {
    struct Case {
        int art_side, icon_side, scale;
    };
    // 11 pixels in 90% of 256: 20 times; art larger than the icon is cut, not written past it.
    for (const Case c : {Case{11, 256, 20}, Case{11, 16, 1}, Case{66, 16, 1}, Case{4, 48, 10}}) {
        const Image icon =
            draw_icon(filled(c.art_side, c.art_side, Color::rgb8(250, 250, 250)), c.icon_side, 0.9);
        ASSERT_EQ(icon.width, c.icon_side);
        int lit = 0;
        for (int y = 0; y < icon.height; ++y) {
            for (int x = 0; x < icon.width; ++x) {
                lit += icon.pixel(x, y) == Color::rgb8(250, 250, 250);
                EXPECT_EQ(icon.pixel(x, y).a, 1.0f);
            }
        }
        // Art of 11 at 20 times lights a square of 220 in the 256 icon; art of 66 is cut to 16.
        // The scale is rounded down, as 48 * 0.9 = 43.2 holds 4 pixels 10 times, but it is never
        // below 1.
        const int side = std::min(c.icon_side, c.art_side * c.scale);
        EXPECT_EQ(lit, side * side) << c.art_side << " in " << c.icon_side;
    }
}

TEST(IcoFile, HoldsBitmapsForSmallSidesAndAPngFor256) {
    Image small = filled(16, 16, Color::rgb8(10, 20, 30));
    small.set_pixel(0, 15, Color::rgb8(0, 0, 0, 0));  // the bottom left, the first pixel stored
    small.set_pixel(1, 15, Color::rgb8(1, 2, 3));
    const std::vector<uint8_t> ico = encode_ico({small, filled(256, 256, Color::rgb8(1, 1, 1))});
    ASSERT_GE(ico.size(), 6u + 2 * 16);
    EXPECT_EQ(ico[2] | ico[3] << 8, 1) << "an icon";
    EXPECT_EQ(ico[4] | ico[5] << 8, 2);
    EXPECT_EQ(ico[6], 16);
    EXPECT_EQ(ico[6 + 16], 0) << "256 is written as 0";
    // After the 6-byte header come two entries of 16 bytes, each with its image's size at byte 8
    // and its offset at byte 12. The images must follow without gaps and end with the file.
    const uint32_t bmp = read32(ico, 6 + 12), bmp_size = read32(ico, 6 + 8);
    const uint32_t png = read32(ico, 6 + 16 + 12), png_size = read32(ico, 6 + 16 + 8);
    EXPECT_EQ(bmp, 6u + 2 * 16);
    EXPECT_EQ(png, bmp + bmp_size);
    EXPECT_EQ(png + png_size, ico.size());

    EXPECT_EQ(read32(ico, bmp + 4), 16u);
    EXPECT_EQ(read32(ico, bmp + 8), 32u) << "colours and mask: twice the height";
    // The header takes 40 bytes and the colours 1024. The mask has one bit per pixel, and its rows
    // of 2 bytes are padded to 4, which gives 64.
    EXPECT_EQ(bmp_size, 40u + 16 * 16 * 4 + 16 * 4);
    // Rows are stored from the bottom up, so the second pixel stored, at byte 4, is the one set at
    // (1, 15).
    const size_t pixels = bmp + 40;
    EXPECT_EQ(ico[pixels + 4], 3) << "blue first";
    EXPECT_EQ(ico[pixels + 6], 1);
    EXPECT_EQ(ico[pixels + 7], 255);
    const size_t mask = pixels + 16 * 16 * 4;
    // The highest bit of a mask byte is its leftmost pixel.
    EXPECT_EQ(ico[mask], 0x80) << "the see-through pixel, and only it, is masked";
    for (size_t i = mask + 1; i < mask + 64; ++i) {
        EXPECT_EQ(ico[i], 0) << i - mask;
    }
    EXPECT_EQ(std::memcmp(&ico[png], "\x89PNG", 4), 0);

    // Sides must be equal and no larger than 256.
    EXPECT_THROW(encode_ico({filled(16, 8, Color())}), std::invalid_argument);
    EXPECT_THROW(encode_ico({filled(257, 257, Color())}), std::invalid_argument);
}

// The executable's icon is drawn from the art: after a change to the shard, make windows-icon.
TEST(IcoFile, TheWindowsIconIsTheShardAsDrawnNow) {
    ArtRegistry art;
    const std::vector<uint8_t> drawn =
        windows_icon_file(native_pixels(*art.get("GLEAMORE_SHARD_ICON")));
    std::ifstream in(GLEAMORE_SOURCE_DIR "/platform/win32/resources/gleamore.ico",
                     std::ios::binary);
    const std::vector<uint8_t> kept{std::istreambuf_iterator<char>(in), {}};
    // A file that cannot be opened reads as empty and fails the comparison as well.
    EXPECT_TRUE(kept == drawn) << "platform/win32/resources/gleamore.ico is out of date";
}

}  // namespace
}  // namespace gleam
