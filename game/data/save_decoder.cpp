#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "game/data/bounded_json.h"
#include "game/data/player_data_fields.h"
#include "game/data/save_codec.h"
#include "game/data/save_value_reader.h"

namespace gleam {

namespace {

using Json = SaveValueReader::Json;

// The slime crown lifts health by this much while worn, beyond the usual level range.
constexpr int64_t kSlimeCrownHealth = 1000;

void clamp_level(SaveValueReader& reader, const char* name, int64_t& level, int64_t offset) {
    const int64_t clamped = std::clamp(level, 1 + offset, PlayerData::max_level + offset);
    if (clamped != level) {
        reader.note(name,
                    "level " + std::to_string(level) + " clamped to " + std::to_string(clamped));
        level = clamped;
    }
}

void clamp_levels(SaveValueReader& reader, PlayerData& data) {
    const std::array<std::pair<const char*, int64_t PlayerData::*>, 8> levels{{
        {"health", &PlayerData::health},
        {"endurance", &PlayerData::endurance},
        {"power", &PlayerData::power},
        {"luck", &PlayerData::luck},
        {"avarice", &PlayerData::avarice},
        {"awareness", &PlayerData::awareness},
        {"collector", &PlayerData::collector},
        {"perception", &PlayerData::perception},
    }};
    for (const auto& [name, member] : levels) {
        const bool crowned = member == &PlayerData::health && data.slime_crown_toggle;
        clamp_level(reader, name, data.*member, crowned ? kSlimeCrownHealth : 0);
    }
}

// Storage is looked up by key, so the key is the name that counts.
void match_names_to_keys(SaveValueReader& reader, const char* map_name, ItemStorage& storage) {
    for (auto& [key, item] : storage) {
        std::string& name = item_name(item);
        if (name != key) {
            reader.note(std::string(map_name) + "/" + key,
                        "object_name \"" + name + "\" replaced by its key");
            name = key;
        }
    }
}

void keep_only_potions(SaveValueReader& reader, ItemStorage& backpack) {
    for (auto it = backpack.begin(); it != backpack.end();) {
        if (std::holds_alternative<Potion>(it->second)) {
            ++it;
        } else {
            reader.note("backpack/" + it->first, "not a potion; dropped");
            it = backpack.erase(it);
        }
    }
}

// Timestamps are decimal text; anything else would read as the year 1970 and pay a lifetime of
// time away, or end an expedition at once. Empty text is the record's own "never".
bool is_decimal_number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

void keep_timestamps_numeric(SaveValueReader& reader, PlayerData& data) {
    const PlayerData fresh;
    const std::pair<const char*, std::string PlayerData::*> stamps[] = {
        {"last_seen", &PlayerData::last_seen},
        {"start_timestamp", &PlayerData::start_timestamp},
        {"actual_start_timestamp", &PlayerData::actual_start_timestamp}};
    for (const auto& [name, field] : stamps) {
        std::string& text = data.*field;
        if (!text.empty() && !is_decimal_number(text)) {
            reader.note(name, "\"" + text + "\" is not a time; default kept");
            text = fresh.*field;
        }
    }
}

void repair(SaveValueReader& reader, PlayerData& data) {
    clamp_levels(reader, data);
    keep_timestamps_numeric(reader, data);
    match_names_to_keys(reader, "inventory", data.inventory);
    match_names_to_keys(reader, "backpack", data.backpack);
    match_names_to_keys(reader, "key_items", data.key_items);
    keep_only_potions(reader, data.backpack);
}

bool is_blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

DecodeResult decode_document(std::string_view text) {
    DecodeResult result;
    if (text.size() > kMaxSaveTextBytes) {
        result.error = "save data is larger than " + std::to_string(kMaxSaveTextBytes) + " bytes";
        return result;
    }
    if (is_blank(text)) {
        result.error = "save data is empty";
        return result;
    }
    Json document;
    if (std::string problem = parse_bounded_json(text, document); !problem.empty()) {
        result.error = "save data is not usable JSON: " + problem;
        return result;
    }
    if (!document.is_object()) {
        result.error = "save data is not a JSON object";
        return result;
    }

    SaveValueReader reader;
    int64_t version = kSaveFormatVersion;
    reader.read_field(document, "format_version", version, "");
    // Reading only the fields this version knows and saving them back would lose the rest.
    if (version > kSaveFormatVersion) {
        result.error = "save comes from a newer version of the game (format " +
                       std::to_string(version) + "; this version reads up to format " +
                       std::to_string(kSaveFormatVersion) + ")";
        return result;
    }

    PlayerData data;
    std::size_t known_fields = 0;
    for_each_persisted_field(data, [&](const char* name, auto& field) {
        known_fields += document.contains(name) ? 1 : 0;
        reader.read_field(document, name, field, "");
    });
    // Another program's JSON, or an emptied file, is not a fresh record: taking it as one
    // would let the next save overwrite the player's backup.
    if (known_fields == 0) {
        result.error = "save data holds none of the record's fields; it is not a player record";
        return result;
    }
    repair(reader, data);
    result.player_data = std::move(data);
    result.repairs = std::move(reader.repairs);
    return result;
}

}  // namespace

DecodeResult decode_player_data(std::string_view text) {
    try {
        return decode_document(text);
    } catch (const std::exception& failure) {
        DecodeResult result;
        result.error = std::string("save data could not be decoded: ") + failure.what();
        return result;
    } catch (...) {
        DecodeResult result;
        result.error = "save data could not be decoded";
        return result;
    }
}

}  // namespace gleam
