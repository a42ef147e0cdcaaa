/*
 * Turns an RGBA image into PNG bytes in memory and, on request, saves them to disk. The encoder
 * checks the image, then appends the signature and the header, pixel and end chunks in the order a
 * PNG reader expects. Pixel rows gain their filter bytes before compression, and one helper frames
 * each chunk with its length and checksum. Saving turns an encoder exception or a failed write
 * into a console line and false.
 */
#include "engine/png.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include "base/crc32.h"
#include "engine/zlib_stream.h"

namespace gleam {
namespace {

// Most significant byte first, as PNG requires: 258 is appended as 0, 0, 1, 2.
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// A chunk's CRC covers its four type letters and its data, not the length field.
void put_chunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
    put_u32(out, static_cast<uint32_t>(data.size()));
    size_t crc_start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    put_u32(out, crc32_update(0, out.data() + crc_start, out.size() - crc_start));
}

std::vector<uint8_t> filtered_rows(const Image& image) {
    size_t stride = static_cast<size_t>(image.width) * 4;
    std::vector<uint8_t> rows;
    // One extra byte per row for the filter type: a 2 x 2 image needs (8 + 1) * 2 = 18 bytes.
    rows.reserve((stride + 1) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);
        const uint8_t* row = image.rgba.data() + stride * static_cast<size_t>(y);
        rows.insert(rows.end(), row, row + stride);
    }
    return rows;
}

}  // namespace

std::vector<uint8_t> encode_png(const Image& image) {
    // The signs are tested first, so the casts to size_t below never see a negative side.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        throw std::invalid_argument(
            "encode_png needs a non-empty image whose pixels match its size");
    }
    static constexpr std::array<uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> out(signature.begin(), signature.end());

    std::vector<uint8_t> header;
    put_u32(header, static_cast<uint32_t>(image.width));
    put_u32(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(),
                  {8, 6, 0, 0, 0});  // depth 8, RGBA, deflate, filter set 0, no interlace
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", zlib_compress(filtered_rows(image)));
    put_chunk(out, "IEND", {});
    return out;
}

bool write_png(const std::filesystem::path& path, const Image& image) {
    std::vector<uint8_t> bytes;
    try {
        // Encoding comes before the file is opened, so a rejected image leaves an existing file at
        // the path untouched.
        bytes = encode_png(image);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "PNG not written to %s: %s\n", path.string().c_str(), e.what());
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so the check after it also catches errors that appear
    // only then, as well as a failed open.
    file.close();
    if (!file) {
        std::fprintf(stderr, "PNG not written to %s: the file could not be written\n",
                     path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace gleam
