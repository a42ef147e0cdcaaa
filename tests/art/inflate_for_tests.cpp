/*
 * Unpacks a zlib stream into bytes, or answers nullopt as soon as a check fails. A bit cursor
 * walks the body behind the two header bytes. A block is either copied whole or decoded symbol by
 * symbol, and both ways append to one output vector, which back-references read from. The helpers
 * throw when the bits run out or a symbol has no meaning, and the entry point turns that into
 * nullopt. The sum over the whole output is compared last.
 */
#include "tests/art/inflate_for_tests.h"

#include <array>
#include <stdexcept>

namespace gleam {
namespace {

class BitReader {
  public:
    explicit BitReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    // Takes bits from the low end of a byte first and puts the first bit read in bit 0 of the
    // result. A count of 0 reads nothing and gives 0, which codes without extra bits rely on.
    uint32_t bits(int count) {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (at_ / 8 >= bytes_.size()) {
                throw std::out_of_range("the stream ends early");
            }
            value |= static_cast<uint32_t>((bytes_[at_ / 8] >> (at_ % 8)) & 1u) << i;
            ++at_;
        }
        return value;
    }
    // Rounds up to a byte boundary: bit 11 becomes 16, while 16 stays 16.
    void to_byte() { at_ = (at_ + 7) / 8 * 8; }
    size_t byte() const { return at_ / 8; }
    void skip_bytes(size_t count) { at_ += count * 8; }

  private:
    // Held by reference, so the vector must outlive the reader.
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

// A canonical Huffman code: how many codes of each length, and the symbols in code order.
struct Code {
    std::array<int, 16> count{};
    std::vector<int> symbols;
};

Code code_from_lengths(const std::vector<int>& lengths) {
    Code code;
    for (int length : lengths) {
        ++code.count[static_cast<size_t>(length)];
    }
    code.count[0] = 0;
    // Orders the symbols by length, then by value, which is the order canonical codes are handed
    // out in.
    for (int length = 1; length < 16; ++length) {
        for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            if (lengths[symbol] == length) {
                code.symbols.push_back(static_cast<int>(symbol));
            }
        }
    }
    return code;
}

// Grows the code bit by bit, first bit highest, until it falls among the codes of its length. With
// the fixed literal code, 0000001 gives value 1 against first 0 and count 24, so the answer is
// symbols[1], which is 257.
int decode(BitReader& in, const Code& code) {
    int first = 0;  // the first code of this length
    int index = 0;  // where this length's symbols start
    int value = 0;
    for (int length = 1; length < 16; ++length) {
        value |= static_cast<int>(in.bits(1));
        const int count = code.count[static_cast<size_t>(length)];
        if (value - first < count) {
            return code.symbols[static_cast<size_t>(index + value - first)];
        }
        index += count;
        // A miss means value is at least first + count, so value - first cannot turn negative
        // after the doubling. After the 24 seven-bit literal codes, the eight-bit ones start at
        // 48.
        first = (first + count) << 1;
        value <<= 1;
    }
    throw std::runtime_error("no such code");
}

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void inflate_fixed(BitReader& in, std::vector<uint8_t>& out) {
    std::vector<int> lengths(288);
    for (size_t symbol = 0; symbol < lengths.size(); ++symbol) {
        lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
    }
    static const Code kLiterals = code_from_lengths(lengths);
    // Two of the 32 five-bit patterns stay unassigned; decode reads on past them until it throws.
    static const Code kDistances = code_from_lengths(std::vector<int>(30, 5));
    while (true) {
        const int symbol = decode(in, kLiterals);
        if (symbol < 256) {
            out.push_back(static_cast<uint8_t>(symbol));
            continue;
        }
        if (symbol == 256) {
            return;
        }
        const auto l = static_cast<size_t>(symbol - 257);
        // Symbols 286 and 287 take part in numbering the codes but have no entry in the length
        // table.
        if (l >= kLengthBase.size()) {
            throw std::runtime_error("no such length");
        }
        // Symbol 266 has base 13 and one extra bit, so it means 13 or 14 bytes.
        const int length = kLengthBase[l] + static_cast<int>(in.bits(kLengthExtra[l]));
        const auto d = static_cast<size_t>(decode(in, kDistances));
        if (d >= kDistanceBase.size()) {
            throw std::runtime_error("no such distance");
        }
        const auto distance =
            static_cast<size_t>(kDistanceBase[d] + static_cast<int>(in.bits(kDistanceExtra[d])));
        // A distance equal to the size reaches the very first byte, and it may reach back into
        // earlier blocks.
        if (distance > out.size()) {
            throw std::runtime_error("a distance before the start");
        }
        // Copied byte by byte because the source may overlap what is being written: distance 1
        // with length 5 repeats the last byte five times.
        for (int i = 0; i < length; ++i) {
            out.push_back(out[out.size() - distance]);
        }
    }
}

}  // namespace

std::optional<std::vector<uint8_t>> inflate_for_tests(const std::vector<uint8_t>& stream) {
    // Six bytes are the header and the sum alone. The header read as a big-endian number must
    // divide by 31, as 0x7801 does (31 * 991), and a preset dictionary is refused.
    if (stream.size() < 6 || (stream[0] & 0x0F) != 8 || ((stream[0] << 8) | stream[1]) % 31 != 0 ||
        (stream[1] & 0x20) != 0) {
        return std::nullopt;
    }
    const std::vector<uint8_t> body(stream.begin() + 2, stream.end());
    std::vector<uint8_t> out;
    try {
        BitReader in(body);
        bool last = false;
        while (!last) {
            last = in.bits(1) == 1;
            const uint32_t kind = in.bits(2);
            if (kind == 0) {
                in.to_byte();
                const size_t at = in.byte();
                if (at + 4 > body.size()) {
                    return std::nullopt;
                }
                // The length is little-endian and followed by its complement: 0x0005 goes with
                // 0xFFFA.
                const size_t length = body[at] | (body[at + 1] << 8);
                const size_t check = body[at + 2] | (body[at + 3] << 8);
                if ((length ^ 0xFFFF) != check || at + 4 + length > body.size()) {
                    return std::nullopt;
                }
                out.insert(out.end(), body.begin() + static_cast<long>(at) + 4,
                           body.begin() + static_cast<long>(at + 4 + length));
                in.skip_bytes(4 + length);
            } else if (kind == 1) {
                inflate_fixed(in, out);
            } else {
                return std::nullopt;
            }
        }
        // Exactly the four bytes of the sum must remain, so trailing bytes are refused and the
        // reads below stay in range.
        in.to_byte();
        const size_t at = in.byte();
        if (at + 4 != body.size()) {
            return std::nullopt;
        }
        // Starting at 1 makes the sum of no bytes 1; the modulo at each step keeps both halves
        // within 16 bits.
        uint32_t a = 1;
        uint32_t b = 0;
        for (uint8_t byte : out) {
            a = (a + byte) % 65521;
            b = (b + a) % 65521;
        }
        const uint32_t stored = static_cast<uint32_t>(body[at]) << 24 | body[at + 1] << 16 |
                                body[at + 2] << 8 | body[at + 3];
        if (stored != ((b << 16) | a)) {
            return std::nullopt;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return out;
}

}  // namespace gleam
