#include "app/tools/ico_file.h"

#include <stdexcept>

#include "app/tools/icon_drawing.h"
#include "engine/png.h"

namespace gleam {

namespace {

constexpr int kLargest = 256;
constexpr size_t kDirectorySize = 6;
constexpr size_t kEntrySize = 16;
constexpr size_t kBitmapHeaderSize = 40;

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A bitmap of an icon: its header gives twice the height (the colours, then the mask), rows run
// bottom to top in BGRA, and the mask marks the see-through pixels, each row padded to 4 bytes.
std::vector<uint8_t> icon_bitmap(const Image& picture) {
    const int side = picture.width;
    const size_t mask_row = static_cast<size_t>((side + 31) / 32) * 4;
    std::vector<uint8_t> out;
    put32(out, kBitmapHeaderSize);
    put32(out, side);
    put32(out, 2 * side);
    put16(out, 1);   // planes
    put16(out, 32);  // bits per pixel
    put32(out, 0);   // no compression
    put32(out, static_cast<uint32_t>(side * side * 4 + mask_row * side));
    for (int i = 0; i < 4; ++i) {
        put32(out, 0);  // resolution and palette: unused
    }
    for (int y = side - 1; y >= 0; --y) {
        for (int x = 0; x < side; ++x) {
            const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * side + x) * 4];
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    for (int y = side - 1; y >= 0; --y) {
        std::vector<uint8_t> row(mask_row, 0);
        for (int x = 0; x < side; ++x) {
            if (picture.rgba[(static_cast<size_t>(y) * side + x) * 4 + 3] == 0) {
                row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

std::vector<uint8_t> encode_ico(const std::vector<Image>& pictures) {
    std::vector<std::vector<uint8_t>> images;
    for (const Image& picture : pictures) {
        if (picture.width != picture.height || picture.width < 1 || picture.width > kLargest) {
            throw std::invalid_argument("an icon is square, 1 to 256 pixels a side");
        }
        images.push_back(picture.width == kLargest ? encode_png(picture) : icon_bitmap(picture));
    }
    std::vector<uint8_t> out;
    put16(out, 0);  // reserved
    put16(out, 1);  // an icon, not a cursor
    put16(out, static_cast<uint32_t>(pictures.size()));
    auto offset = static_cast<uint32_t>(kDirectorySize + kEntrySize * pictures.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        // A side of 256 is written as 0: the field is one byte.
        out.push_back(static_cast<uint8_t>(pictures[i].width % kLargest));
        out.push_back(static_cast<uint8_t>(pictures[i].height % kLargest));
        out.push_back(0);  // no palette
        out.push_back(0);
        put16(out, 1);   // planes
        put16(out, 32);  // bits per pixel
        put32(out, static_cast<uint32_t>(images[i].size()));
        put32(out, offset);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const std::vector<uint8_t>& image : images) {
        out.insert(out.end(), image.begin(), image.end());
    }
    return out;
}

std::vector<uint8_t> windows_icon_file(const Image& art) {
    std::vector<Image> sizes;
    for (int side : {16, 32, 48, kLargest}) {
        sizes.push_back(draw_icon(art, side, 0.9));
    }
    return encode_ico(sizes);
}

}  // namespace gleam
