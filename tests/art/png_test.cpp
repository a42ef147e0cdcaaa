/*
 * Checks the PNG encoder and the zlib compressor by taking their output apart again. A chunk
 * walker splits the file and recomputes the checksums, and the image data goes through the tests'
 * own unpacker before it is compared with the pixels. The compressor also gets generated byte
 * patterns of several sizes, and the file writer is compared with the encoder's bytes.
 */
#include "engine/png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "base/crc32.h"
#include "engine/zlib_stream.h"
#include "tests/art/inflate_for_tests.h"

namespace gleam {
namespace {

// Big-endian, as PNG stores its numbers. Each byte is widened before the shift so that a high top
// byte does not land in an int's sign bit.
uint32_t read_u32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           uint32_t{b[at + 3]};
}

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
    uint32_t stored_crc;
    uint32_t computed_crc;
};

// Steps from chunk to chunk behind the 8-byte signature. Length, type and checksum take 12 bytes,
// so a header chunk with 13 bytes of data moves the position from 8 to 33.
std::vector<Chunk> chunks_of(const std::vector<uint8_t>& png) {
    std::vector<Chunk> out;
    size_t at = 8;
    // Twelve bytes are a chunk without data, so the closing IEND is still taken.
    while (at + 12 <= png.size()) {
        uint32_t length = read_u32(png, at);
        Chunk c;
        c.type.assign(png.begin() + static_cast<long>(at) + 4,
                      png.begin() + static_cast<long>(at) + 8);
        c.data.assign(png.begin() + static_cast<long>(at) + 8,
                      png.begin() + static_cast<long>(at + 8 + length));
        c.stored_crc = read_u32(png, at + 8 + length);
        // The checksum covers the type and the data but not the length field.
        c.computed_crc = crc32_update(0, png.data() + at + 4, 4 + length);
        out.push_back(c);
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size()) << "trailing bytes after the last chunk";
    return out;
}

// The four pixels all differ, so swapped rows or columns would show; two of them have an alpha
// below full.
Image two_by_two() {
    Image img(2, 2);
    img.set_pixel(0, 0, Color::rgb8(255, 0, 0));
    img.set_pixel(1, 0, Color::rgb8(0, 255, 0, 128));
    img.set_pixel(0, 1, Color::rgb8(0, 0, 255));
    img.set_pixel(1, 1, Color::rgb8(10, 20, 30, 0));
    return img;
}

TEST(PngEncoder, WritesSignatureHeaderAndValidChunkCrcs) {
    std::vector<uint8_t> png = encode_png(two_by_two());
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Stops the test here if the file is too short for the comparison of eight bytes below.
    ASSERT_GE(png.size(), 8u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));

    std::vector<Chunk> chunks = chunks_of(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());
    for (const Chunk& c : chunks) {
        EXPECT_EQ(c.stored_crc, c.computed_crc) << c.type;
    }
    // Width 2 and height 2 in four bytes each, then 8 bits per channel, colour type 6 for RGBA,
    // and zeros for compression, filter and interlace.
    const std::vector<uint8_t> header{0, 0, 0, 2, 0, 0, 0, 2, 8, 6, 0, 0, 0};
    EXPECT_EQ(chunks[0].data, header);
}

TEST(PngEncoder, IdatInflatesToFilterZeroRowsOfRawRgba) {
    Image img = two_by_two();
    std::vector<Chunk> chunks = chunks_of(encode_png(img));
    ASSERT_EQ(chunks.size(), 3u);
    const std::optional<std::vector<uint8_t>> rows = inflate_for_tests(chunks[1].data);
    ASSERT_TRUE(rows.has_value());
    std::vector<uint8_t> expected;
    // A row is two pixels of four bytes, so a filter byte goes in before bytes 0 and 8, which
    // makes 18 in all.
    for (size_t i = 0; i < img.rgba.size(); ++i) {
        if (i % 8 == 0) {
            expected.push_back(0);  // each row starts with its filter type
        }
        expected.push_back(img.rgba[i]);
    }
    EXPECT_EQ(*rows, expected);
}

// Pictures of every kind: flat, striped, repeating tiles, a gradient and noise, at sizes that
// reach past the 32 KiB window and the longest repeat.
TEST(ZlibStream, EveryKindOfPictureUnpacksToItsBytesAndFlatOnesShrink) {
    // The fixed seed gives the same noise on every run.
    std::mt19937 noise(5);
    const auto picture = [&](int kind, size_t size) {
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i) {
            switch (kind) {
                case 0:
                    bytes[i] = 0x2A;
                    break;
                case 1:
                    // Three groups of four bytes of 200, then four groups counting 0 to 3,
                    // repeating every 28 bytes.
                    bytes[i] = static_cast<uint8_t>((i / 4) % 7 < 3 ? 200 : i % 4);
                    break;
                case 2:
                    // Looks irregular up close but repeats every 4099 bytes, so shrinking it takes
                    // matches from far back.
                    bytes[i] = static_cast<uint8_t>((i * 31) % 4099 % 251);
                    break;
                case 3:
                    // Rises by one every 997 bytes and ends at 200 for the largest size, so it
                    // does not wrap.
                    bytes[i] = static_cast<uint8_t>(i / 997);
                    break;
                default:
                    bytes[i] = static_cast<uint8_t>(noise());
                    break;
            }
        }
        return bytes;
    };
    for (int kind = 0; kind < 5; ++kind) {
        for (const size_t size : {size_t{0}, size_t{1}, size_t{5}, size_t{300}, size_t{200000}}) {
            const std::vector<uint8_t> raw = picture(kind, size);
            const std::vector<uint8_t> packed = zlib_compress(raw);
            const std::optional<std::vector<uint8_t>> back = inflate_for_tests(packed);
            ASSERT_TRUE(back.has_value()) << "kind " << kind << ", " << size << " bytes";
            EXPECT_EQ(*back, raw) << "kind " << kind << ", " << size << " bytes";
            // Nothing grows by more than the ninth bit of a rare byte and the stream's frame.
            EXPECT_LE(packed.size(), size * 9 / 8 + 8) << "kind " << kind << ", " << size;
            // The limit is 4000 bytes for 200000, asked of the flat, striped and tiled kinds.
            if (kind < 3 && size == 200000) {
                EXPECT_LT(packed.size(), size / 50) << "kind " << kind;
            }
        }
    }
}

TEST(ZlibStream, AdlerSumMatchesKnownValues) {
    EXPECT_EQ(adler32_of({}), 1u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(adler32_of(std::vector<uint8_t>(wiki.begin(), wiki.end())), 0x11E60398u);
    // Long runs of 0xFF are where a sum taken modulo too late would overflow.
    EXPECT_EQ(adler32_of(std::vector<uint8_t>(100000, 0xFF)), 0x149A302Cu);
}

TEST(PngEncoder, RejectsAnImageWithoutPixels) {
    EXPECT_THROW(encode_png(Image{}), std::invalid_argument);
    // A 4 by 4 image needs 64 bytes of RGBA, so 3 contradict its size.
    Image lying(4, 4);
    lying.rgba.resize(3);
    EXPECT_THROW(encode_png(lying), std::invalid_argument);
}

TEST(PngEncoder, WritePngStoresTheEncodedBytesAndReportsFailure) {
    auto dir = std::filesystem::temp_directory_path() / "gleamore_png_test";
    std::filesystem::create_directories(dir);
    auto path = dir / "tiny.png";
    ASSERT_TRUE(write_png(path, two_by_two()));
    std::ifstream file(path, std::ios::binary);
    // The empty braces stand for the end-of-stream iterator.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(bytes, encode_png(two_by_two()));

    EXPECT_FALSE(write_png(dir / "no_such_folder" / "x.png", two_by_two()));
    // encode_png throws for this image; write_png has to answer false instead.
    EXPECT_FALSE(write_png(dir / "empty.png", Image{}));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gleam
