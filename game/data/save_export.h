#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/crc32.h"
#include "game/data/player_data.h"
#include "game/data/save_history.h"

namespace gleam {

// A whole record as one line of text that survives a clipboard, a chat message or an e-mail:
// "GLEAMORE-SAVE-v2:" (the game and the format version), the base64 of the save file's JSON,
// ":" and the CRC-32 of that JSON in eight hexadecimal digits.
inline constexpr std::string_view kExportPrefix = "GLEAMORE-SAVE-v";

std::string encode_export_text(const PlayerData& record);

// "export-2026-12-30.txt" in the save folder, or empty for a day that is not valid.
std::string export_file_name(CalendarDay day);
// Whether `name` is exactly such a name.
bool is_export_file_name(std::string_view name);

enum class ImportRefusal {
    none,
    not_an_export,  // not text this game exports
    damaged,        // cut short, or changed since it was exported (base64 or checksum)
    newer_version,  // exported by a newer version of the game
    not_a_record,   // a sound text whose JSON the save loader refuses
    repaired,       // the loader would have to change the record to use it
};

struct ImportResult {
    std::optional<PlayerData> record;  // set only when nothing was refused
    ImportRefusal refusal = ImportRefusal::none;
    std::string message;  // for the player, when refused

    bool ok() const { return record.has_value(); }
};

// Never throws. Spaces and line breaks around the text are ignored (a clipboard often adds
// them); anything else that is not exactly what encode_export_text writes, or a record the save
// loader would refuse or repair, is refused with a message that says why.
ImportResult decode_export_text(std::string_view text);

std::string base64_encode(std::string_view bytes);
// Strict: the standard alphabet, padded to a multiple of four, nothing else.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace gleam
