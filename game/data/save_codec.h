#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/player_data.h"

namespace gleam {

// Written into every save so that a later version can recognise and migrate older files.
// Format 2 added `number_notation`; a format 1 save has none and takes its default.
inline constexpr int64_t kSaveFormatVersion = 2;

// Anything larger is not a save this game wrote (a record with an expedition log of tens of
// thousands of minutes takes a few megabytes); refusing it keeps a bad file from stalling the
// start-up.
inline constexpr std::size_t kMaxSaveTextBytes = 64 * 1024 * 1024;

struct DecodeResult {
    std::optional<PlayerData> player_data;  // set when the text gave a usable record
    std::string error;                      // why not, when it did not
    std::vector<std::string> repairs;       // one line per field defaulted, clamped or dropped

    bool ok() const { return player_data.has_value(); }
};

// Human-readable JSON with every saved field in declaration order, after "format_version".
// Item records carry a "record_type" naming their type; log minutes and battle numbers are
// written as text keys because JSON keys are text.
std::string encode_player_data(const PlayerData& player_data);

// Never throws. Text that is not a JSON object, is too large or too deeply nested, holds none of
// the record's fields or comes from a newer format fails as a whole (a number JSON cannot hold,
// such as NaN or 1e999, makes the text invalid JSON). Everything else yields a record: a missing
// field, or one whose value has the wrong type or lies outside its field's type (a real that is
// not finite, a whole number beyond 64 bits or with a fraction), keeps its default; unknown fields
// are ignored; a key given more than once keeps its first value; values beyond what the game can
// produce are brought within it (repair_record); storage entries whose quantity is not at least 1
// are dropped. Each field that needed repairs gives one line in `repairs`. Whatever
// encode_player_data writes reads back identical and without repairs.
DecodeResult decode_player_data(std::string_view text);

}  // namespace gleam
