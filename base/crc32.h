#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace gleam {

// The CRC-32 of zip and PNG (IEEE polynomial, reflected, starting from and ending with all ones
// flipped). `crc32_update` carries a running sum over pieces: start from 0.
inline uint32_t crc32_update(uint32_t crc, const uint8_t* bytes, std::size_t size) {
    static constexpr std::array<uint32_t, 256> kTable = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            table[n] = c;
        }
        return table;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = kTable[(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    }
    return ~crc;
}

inline uint32_t crc32_of(std::string_view bytes) {
    return crc32_update(0, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace gleam
