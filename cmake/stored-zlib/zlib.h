#pragma once

// The three zlib calls the PNG writer makes, for the Windows build, which has no zlib to link:
// the image rows are kept in stored (uncompressed) deflate blocks, a valid zlib stream that every
// PNG reader takes; a Windows screenshot is only larger than a Linux one.

#include <cstring>

typedef unsigned long uLong;
typedef unsigned long uLongf;
typedef unsigned int uInt;

#define Z_NULL 0
#define Z_OK 0

inline uLong crc32(uLong crc, const unsigned char* bytes, uInt length) {
    if (bytes == nullptr) {
        return 0;
    }
    crc ^= 0xFFFFFFFFul;
    for (uInt i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320ul & (0ul - (crc & 1ul)));
        }
    }
    return crc ^ 0xFFFFFFFFul;
}

inline constexpr uLong kStoredBlockBytes = 65535;

inline uLong compressBound(uLong length) {
    return length + (length / kStoredBlockBytes + 1) * 5 + 6;
}

inline int compress2(unsigned char* out, uLongf* out_length, const unsigned char* in,
                     uLong length, int /*level*/) {
    unsigned char* p = out;
    *p++ = 0x78;  // deflate, 32 KiB window, no dictionary
    *p++ = 0x01;
    uLong a = 1;
    uLong b = 0;
    for (uLong i = 0; i < length; ++i) {
        a = (a + in[i]) % 65521;
        b = (b + a) % 65521;
    }
    uLong done = 0;
    do {
        const uLong block = length - done > kStoredBlockBytes ? kStoredBlockBytes : length - done;
        *p++ = done + block == length ? 1 : 0;  // the last block, stored
        *p++ = static_cast<unsigned char>(block);
        *p++ = static_cast<unsigned char>(block >> 8);
        *p++ = static_cast<unsigned char>(~block);
        *p++ = static_cast<unsigned char>(~block >> 8);
        std::memcpy(p, in + done, block);
        p += block;
        done += block;
    } while (done < length);
    const uLong adler = (b << 16) | a;
    for (int shift = 24; shift >= 0; shift -= 8) {
        *p++ = static_cast<unsigned char>(adler >> shift);
    }
    *out_length = static_cast<uLongf>(p - out);
    return Z_OK;
}
