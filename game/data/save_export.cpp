/*
 * Packs a record into one line of text that can be copied, and reads such text back. The line is
 * the prefix, the format number, a colon, the save JSON in base64, another colon and a checksum of
 * the JSON. decode takes these apart, stops at the first refusal and hands the JSON to
 * decode_player_data. Unlike that decoder, an import accepts no repaired values, so a record comes
 * in unchanged or not at all.
 */
#include "game/data/save_export.h"

#include <array>
#include <cstdio>
#include <exception>

#include "game/data/save_codec.h"

namespace gleam {

namespace {

// A character's position is its 6-bit value; base64_value must stay the exact inverse.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kChecksumDigits = 8;
// The base64 of the largest save the loader accepts, with room for the prefix and checksum.
constexpr std::size_t kMaxExportTextBytes = (kMaxSaveTextBytes / 3 + 1) * 4 + 64;

int base64_value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Padded with zeros to the eight digits that decode insists on: 0x1a2b becomes 00001a2b. The
// comparison is textual, so capital hex digits do not match.
std::string checksum_text(std::string_view json) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(crc32_of(json)));
    return buffer;
}

// Trims the ends only; a line break inside the base64 still makes the text fail to decode.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

ImportResult refused(ImportRefusal why, std::string message) {
    ImportResult result;
    result.refusal = why;
    result.message = std::move(message);
    return result;
}

ImportResult decode(std::string_view text) {
    text = trimmed(text);
    if (!text.starts_with(kExportPrefix)) {
        return refused(ImportRefusal::not_an_export, "This is not a Gleamore save.");
    }
    if (text.size() > kMaxExportTextBytes) {
        return refused(ImportRefusal::damaged, "This save text is too long to be a Gleamore save.");
    }
    text.remove_prefix(kExportPrefix.size());
    const std::size_t colon = text.find(':');
    // At most nine digits are let through, so the number stays below 1,000,000,000 and cannot
    // overflow.
    if (colon == std::string_view::npos || colon == 0 || colon > 9) {
        return refused(ImportRefusal::not_an_export, "This is not a Gleamore save.");
    }
    int64_t version = 0;
    for (char c : text.substr(0, colon)) {
        if (c < '0' || c > '9') {
            return refused(ImportRefusal::not_an_export, "This is not a Gleamore save.");
        }
        version = version * 10 + (c - '0');
    }
    // Tested before the payload, so a newer export is named as such even if the rest is laid out
    // differently.
    if (version > kSaveFormatVersion) {
        return refused(ImportRefusal::newer_version,
                       "This save comes from a newer version of Gleamore (format " +
                           std::to_string(version) + "). Update the game to import it.");
    }
    if (version < 1) {
        return refused(ImportRefusal::not_an_export, "This is not a Gleamore save.");
    }
    text.remove_prefix(colon + 1);
    // Base64 has no colon, so the last one precedes the checksum: in QUJD:1234abcd it sits at 4,
    // and 13 - 4 - 1 leaves the required 8.
    const std::size_t last_colon = text.rfind(':');
    if (last_colon == std::string_view::npos || text.size() - last_colon - 1 != kChecksumDigits) {
        return refused(ImportRefusal::damaged,
                       "This save text is incomplete. Copy all of it and try again.");
    }
    const std::optional<std::string> json = base64_decode(text.substr(0, last_colon));
    if (!json) {
        return refused(ImportRefusal::damaged,
                       "This save text is damaged. Copy all of it and try again.");
    }
    // The checksum covers the decoded JSON, not the base64 text.
    if (checksum_text(*json) != text.substr(last_colon + 1)) {
        return refused(ImportRefusal::damaged,
                       "This save text was changed after it was exported (its checksum does not "
                       "match).");
    }
    DecodeResult decoded = decode_player_data(*json);
    if (!decoded.ok()) {
        // The decoder reports only text, so this depends on the words "newer version" in its
        // message; change both together. It matters when the JSON holds a newer format number than
        // the one after the prefix.
        const bool newer = decoded.error.find("newer version") != std::string::npos;
        return refused(newer ? ImportRefusal::newer_version : ImportRefusal::not_a_record,
                       newer ? "This save comes from a newer version of Gleamore. Update the "
                               "game to import it."
                             : "This save text holds no usable record: " + decoded.error + ".");
    }
    // Stricter than the decoder, which accepts the same repairs: one clamped value refuses the
    // whole import.
    if (!decoded.repairs.empty()) {
        return refused(ImportRefusal::repaired,
                       "This save holds values the game would have to change (" +
                           decoded.repairs.front() + "), so it was not imported.");
    }
    ImportResult result;
    result.record = std::move(decoded.player_data);
    return result;
}

}  // namespace

std::string base64_encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Through unsigned char, as a negative char would spread its sign over the upper bits. ABC
        // gives 0x414243, which splits into 16, 20, 9, 3 and so QUJD.
        const uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) {
            out.push_back(kAlphabet[(v >> shift) & 0x3Fu]);
        }
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left: A alone becomes QQ== and AB becomes QUI=.
        uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) {
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        }
        out.push_back(kAlphabet[(v >> 18) & 0x3Fu]);
        out.push_back(kAlphabet[(v >> 12) & 0x3Fu]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 0x3Fu] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int values[4];
        int padding = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<std::size_t>(k)];
            // Padding is allowed only in the last two places of the last group; an = elsewhere
            // reaches base64_value and is refused.
            if (c == '=' && last && k >= 2) {
                values[k] = 0;
                ++padding;
                continue;
            }
            if (padding > 0) {
                return std::nullopt;  // a character after padding
            }
            values[k] = base64_value(c);
            if (values[k] < 0) {
                return std::nullopt;
            }
        }
        const uint32_t v =
            (static_cast<uint32_t>(values[0]) << 18) | (static_cast<uint32_t>(values[1]) << 12) |
            (static_cast<uint32_t>(values[2]) << 6) | static_cast<uint32_t>(values[3]);
        // Unused bits must be zero, so every byte string has exactly one text.
        if ((padding == 1 && (v & 0xFFu) != 0) || (padding == 2 && (v & 0xFFFFu) != 0)) {
            // QQ== gives 0x410000 and passes; QR== gives 0x411000, the same byte with a stray bit,
            // and is refused.
            return std::nullopt;
        }
        out.push_back(static_cast<char>((v >> 16) & 0xFFu));
        if (padding < 2) {
            out.push_back(static_cast<char>((v >> 8) & 0xFFu));
        }
        if (padding < 1) {
            out.push_back(static_cast<char>(v & 0xFFu));
        }
    }
    return out;
}

std::string encode_export_text(const PlayerData& record) {
    const std::string json = encode_player_data(record);
    return std::string(kExportPrefix) + std::to_string(kSaveFormatVersion) + ":" +
           base64_encode(json) + ":" + checksum_text(json);
}

std::string export_file_name(CalendarDay day) {
    return day.valid() ? "export-" + day_text(day) + ".txt" : std::string();
}

bool is_export_file_name(std::string_view name) {
    constexpr std::string_view kStart = "export-";
    constexpr std::string_view kEnd = ".txt";
    // The length test comes first so that the subtraction in substr cannot wrap round, and it asks
    // for at least one character between the two ends.
    return name.size() > kStart.size() + kEnd.size() && name.starts_with(kStart) &&
           name.ends_with(kEnd) &&
           parse_day_text(name.substr(kStart.size(), name.size() - kStart.size() - kEnd.size()))
               .has_value();
}

ImportResult decode_export_text(std::string_view text) {
    try {
        return decode(text);
    } catch (const std::exception&) {
        // A standard exception, such as a failed allocation, ends as a refusal.
        return refused(ImportRefusal::damaged, "This save text could not be read.");
    }
}

}  // namespace gleam
