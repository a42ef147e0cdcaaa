/*
 * Compresses bytes into a zlib stream in one pass. zlib_compress writes the header, put_block
 * turns the input into literals and matches, and an end symbol and the checksum close the stream.
 * Every symbol passes through one BitWriter, which holds back an unfinished byte, so it must be
 * flushed before whole bytes are appended to the same vector.
 */
#include "engine/zlib_stream.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace gleam {
namespace {

constexpr size_t kWindow = 32768;
constexpr size_t kMinMatch = 4;  // one RGBA pixel: shorter repeats rarely pay for themselves
constexpr size_t kMaxMatch = 258;
constexpr int kChainLimit = 24;  // earlier places tried per byte: size against speed
constexpr int kHashBits = 15;
constexpr size_t kNoPlace = static_cast<size_t>(-1);

// Bits go out least significant first; Huffman codes are sent with their first bit first.
class BitWriter {
  public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}

    // `value` must have no bits set at or above `count`, or they would leak into the next field.
    // At most 7 bits wait between calls, so the 64-bit buffer has ample room for the fields used
    // here.
    void bits(uint32_t value, int count) {
        buffer_ |= static_cast<uint64_t>(value) << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_.push_back(static_cast<uint8_t>(buffer_));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }
    void code(uint32_t code, int length) {
        uint32_t reversed = 0;
        // Turns the code end for end, since bits() sends the lowest bit first: 00011 of length 5
        // becomes 11000.
        for (int i = 0; i < length; ++i) {
            reversed = (reversed << 1) | ((code >> i) & 1u);
        }
        bits(reversed, length);
    }
    // Pads the last partial byte with zero bits and leaves the writer on a byte boundary.
    void flush() {
        if (filled_ > 0) {
            out_.push_back(static_cast<uint8_t>(buffer_));
        }
        buffer_ = 0;
        filled_ = 0;
    }

  private:
    std::vector<uint8_t>& out_;
    uint64_t buffer_ = 0;
    int filled_ = 0;
};

// The fixed literal/length code of RFC 1951, 3.2.6.
void put_symbol(BitWriter& out, uint32_t symbol) {
    if (symbol < 144) {
        out.code(0x30 + symbol, 8);
    } else if (symbol < 256) {
        out.code(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        out.code(symbol - 256, 7);
    } else {
        out.code(0xC0 + symbol - 280, 8);
    }
}

constexpr std::array<uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                  15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                    4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                    9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// The last entry of `table` not above `value`.
template <size_t N>
size_t slot_of(const std::array<uint16_t, N>& table, size_t value) {
    // upper_bound finds the first entry above `value`, and the one before it is the slot. `value`
    // must be at least the table's first entry, or the subtraction wraps.
    return static_cast<size_t>(std::upper_bound(table.begin(), table.end(), value) -
                               table.begin()) -
           1;
}

// Length 20 at distance 100 falls in length slot 12 (base 19), sent as symbol 269 with 2 extra
// bits holding 1, then distance slot 13 (base 97), with 5 extra bits holding 3.
void put_match(BitWriter& out, size_t length, size_t distance) {
    const size_t l = slot_of(kLengthBase, length);
    put_symbol(out, static_cast<uint32_t>(257 + l));
    out.bits(static_cast<uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    const size_t d = slot_of(kDistanceBase, distance);
    out.code(static_cast<uint32_t>(d), 5);
    out.bits(static_cast<uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// Reads four bytes, so callers first check that at + kMinMatch fits in the input.
uint32_t hash_at(const std::vector<uint8_t>& raw, size_t at) {
    const uint32_t four = static_cast<uint32_t>(raw[at]) | static_cast<uint32_t>(raw[at + 1]) << 8 |
                          static_cast<uint32_t>(raw[at + 2]) << 16 |
                          static_cast<uint32_t>(raw[at + 3]) << 24;
    // The top bits are kept because, after the multiplication, they depend on all four bytes.
    return (four * 2654435761u) >> (32 - kHashBits);
}

// Finds repeats through chains of earlier places whose next four bytes hash alike, newest
// first, and writes each as a literal or a (length, distance) pair.
void put_block(BitWriter& out, const std::vector<uint8_t>& raw) {
    std::vector<size_t> newest(size_t{1} << kHashBits, kNoPlace);
    // A ring indexed by place modulo the window: each slot links a place to the one before it with
    // the same hash.
    std::vector<size_t> previous(kWindow, kNoPlace);
    const auto remember = [&](size_t at) {
        if (at + kMinMatch <= raw.size()) {
            const uint32_t h = hash_at(raw, at);
            previous[at % kWindow] = newest[h];
            newest[h] = at;
        }
    };
    size_t at = 0;
    while (at < raw.size()) {
        size_t best_length = 0;
        size_t best_distance = 0;
        if (at + kMinMatch <= raw.size()) {
            const size_t longest = std::min(kMaxMatch, raw.size() - at);
            size_t candidate = newest[hash_at(raw, at)];
            for (int tries = 0;
                 tries < kChainLimit && candidate != kNoPlace && at - candidate <= kWindow;
                 ++tries) {
                size_t length = 0;
                // The candidate may run on past `at`, so a match can overlap itself: a row of
                // equal pixels is one match at distance 4. `longest` keeps both reads inside the
                // input.
                while (length < longest && raw[candidate + length] == raw[at + length]) {
                    ++length;
                }
                // Only a strictly longer match wins, so among equals the newest, with the smallest
                // distance, stays.
                if (length > best_length) {
                    best_length = length;
                    best_distance = at - candidate;
                    if (length == longest) {
                        break;
                    }
                }
                // The slot still belongs to this candidate: the next place to share it is
                // candidate + 32768, which is not before `at` and so has not been remembered.
                candidate = previous[candidate % kWindow];
            }
        }
        // Places that merely share a hash can match for fewer than four bytes; those go out as
        // literals.
        if (best_length >= kMinMatch) {
            put_match(out, best_length, best_distance);
            // Places inside the match are remembered too, so a later repeat can start in the
            // middle of it.
            for (size_t i = 0; i < best_length; ++i) {
                remember(at + i);
            }
            at += best_length;
        } else {
            put_symbol(out, raw[at]);
            remember(at);
            ++at;
        }
    }
}

}  // namespace

uint32_t adler32_of(const std::vector<uint8_t>& bytes) {
    constexpr uint32_t kModulus = 65521;
    constexpr size_t kRun = 5552;  // the most bytes before the sums could overflow 32 bits
    uint32_t a = 1;
    uint32_t b = 0;
    for (size_t start = 0; start < bytes.size(); start += kRun) {
        const size_t end = std::min(bytes.size(), start + kRun);
        for (size_t i = start; i < end; ++i) {
            a += bytes[i];
            b += a;
        }
        // Reducing once per run gives the same result as reducing after each byte, with far fewer
        // divisions. Empty input leaves a = 1 and b = 0, a sum of 1.
        a %= kModulus;
        b %= kModulus;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> zlib_compress(const std::vector<uint8_t>& raw) {
    std::vector<uint8_t> out = {0x78, 0x01};  // deflate with a 32 KiB window, no dictionary
    out.reserve(raw.size() / 4 + 64);
    BitWriter bits(out);
    bits.bits(1, 1);  // the last block
    bits.bits(1, 2);  // of the fixed codes
    put_block(bits, raw);
    put_symbol(bits, 256);  // the block's end
    bits.flush();
    const uint32_t sum = adler32_of(raw);
    // The sum covers the uncompressed bytes and goes out highest byte first.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(sum >> shift));
    }
    return out;
}

}  // namespace gleam
