/*
 * Brings a decoded record back within what the game can use, changing it in place and telling the
 * reader about each change through note(). Numbers are clamped, unreadable timestamps go back to
 * the default, and items are checked against the catalogues and then dropped, renamed or replaced.
 * repair_record runs the passes, and tables of member pointers drive the numeric ones, so a field
 * is covered by adding a row. Each note is made before the old value is overwritten or erased,
 * because its text quotes that value.
 */
#include "game/data/save_record_repairs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "game/data/item_catalogue_names.h"

namespace gleam {

namespace {

// Besides being a bound that no value can exceed, this marks a range as open upwards, which
// range_text words differently.
constexpr int64_t kNoLimit = std::numeric_limits<int64_t>::max();

// The slime crown lifts health by this much while worn, beyond the usual level range.
constexpr int64_t kSlimeCrownHealth = 1000;

// `offset` shifts both ends of the range. With 1000 the lowest level allowed is 1001, so a health
// of 7 with the crown on becomes 1001, while without the crown it stays 7.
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
        // Only health moves with the crown. The toggle is taken as loaded, so it decides which
        // range the health must fit.
        const bool crowned = member == &PlayerData::health && data.slime_crown_toggle;
        clamp_level(reader, name, data.*member, crowned ? kSlimeCrownHealth : 0);
    }
}

// Both bounds are inclusive, and `low` must not exceed `high`, as std::clamp requires. `name` is
// what the note shows the field as.
struct WholeRange {
    const char* name;
    int64_t PlayerData::*field;
    int64_t low;
    int64_t high;
};

// Reals have no bounds here because the only rule applied to them is that they are not below 0.
struct RealRange {
    const char* name;
    double PlayerData::*field;
};

// Every wallet operation stops at 0 and every total only grows, so a value below 0 was written
// by something else, and would show as a debt or pay one back.
constexpr WholeRange kWholeRanges[] = {
    {"insight", &PlayerData::insight, 0, kNoLimit},
    {"expedition_count", &PlayerData::expedition_count, 1, kNoLimit},
    {"time_left", &PlayerData::time_left, 0, kLongestExpeditionSeconds},
    {"actual_time_left", &PlayerData::actual_time_left, 0, kLongestExpeditionSeconds},
    {"expected_gold", &PlayerData::expected_gold, 0, kNoLimit},
    {"expected_experience", &PlayerData::expected_experience, 0, kNoLimit},
    {"expected_insight", &PlayerData::expected_insight, 0, kNoLimit},
    {"expected_latest_gate", &PlayerData::expected_latest_gate, 0, kNoLimit},
    {"monsters_defeated", &PlayerData::monsters_defeated, 0, kNoLimit},
    {"defeated_by_monsters", &PlayerData::defeated_by_monsters, 0, kNoLimit},
    {"latest_gate_opened", &PlayerData::latest_gate_opened, 0, kNoLimit},
    {"total_insight", &PlayerData::total_insight, 0, kNoLimit},
    {"total_potions_consumed", &PlayerData::total_potions_consumed, 0, kNoLimit},
    {"total_gleamore_destroyed", &PlayerData::total_gleamore_destroyed, 0, kNoLimit},
    {"total_dummies_destroyed", &PlayerData::total_dummies_destroyed, 0, kNoLimit},
    {"total_camp_tap_count", &PlayerData::total_camp_tap_count, 0, kNoLimit},
    {"total_time_played", &PlayerData::total_time_played, 0, kNoLimit},
    {"total_expedition_time", &PlayerData::total_expedition_time, 0, kNoLimit},
};

constexpr RealRange kRealsNotBelowZero[] = {
    {"gold", &PlayerData::gold},
    {"experience", &PlayerData::experience},
    {"total_experience", &PlayerData::total_experience},
    {"total_gold", &PlayerData::total_gold},
    {"total_offline_exp_reward", &PlayerData::total_offline_exp_reward},
    {"total_offline_gps_reward", &PlayerData::total_offline_gps_reward},
};

// %g gives six significant digits, which is enough for a note; the record itself is not rounded by
// this.
std::string short_real_text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string range_text(int64_t low, int64_t high) {
    return high == kNoLimit ? "at least " + std::to_string(low)
                            : "from " + std::to_string(low) + " to " + std::to_string(high);
}

void keep_within_ranges(SaveValueReader& reader, PlayerData& data) {
    for (const WholeRange& range : kWholeRanges) {
        int64_t& value = data.*range.field;
        const int64_t kept = std::clamp(value, range.low, range.high);
        // An insight of -5 is noted as "-5 is not at least 0; 0 kept". A value already in range
        // makes no note, so a sound record passes through in silence.
        if (kept != value) {
            reader.note(range.name, std::to_string(value) + " is not " +
                                        range_text(range.low, range.high) + "; " +
                                        std::to_string(kept) + " kept");
            value = kept;
        }
    }
    for (const RealRange& range : kRealsNotBelowZero) {
        double& value = data.*range.field;
        if (value < 0.0) {
            reader.note(range.name, short_real_text(value) + " is below 0; 0 kept");
            value = 0.0;
        }
    }
}

// Timestamps are decimal text; anything else would read as the year 1970 and pay a lifetime of
// time away, or end an expedition at once. Empty text is the record's own "never".
bool is_decimal_number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // All three tests are needed: "abc" leaves `end` at the start, "12x" stops at the x, and "inf"
    // is read to its end but is not finite.
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

void keep_timestamps_numeric(SaveValueReader& reader, PlayerData& data) {
    // A default-constructed record supplies the replacements, so the defaults are not written down
    // a second time here.
    const PlayerData fresh;
    const std::pair<const char*, std::string PlayerData::*> stamps[] = {
        {"last_seen", &PlayerData::last_seen},
        {"start_timestamp", &PlayerData::start_timestamp},
        {"actual_start_timestamp", &PlayerData::actual_start_timestamp}};
    for (const auto& [name, field] : stamps) {
        std::string& text = data.*field;
        // Empty text must be let through before the number test, which would reject it and cause a
        // note on a record that has simply not used the field yet.
        if (!text.empty() && !is_decimal_number(text)) {
            reader.note(name, "\"" + text + "\" is not a time; default kept");
            text = fresh.*field;
        }
    }
}

// A name no catalogue gives is not an item of this game: no shop, recipe or picture knows it.
template <class Known>
void drop_unknown_names(SaveValueReader& reader, const std::string& map_name, ItemStorage& storage,
                        Known known) {
    // The iterator moves on in only one branch, because erase() already returns the entry after
    // the removed one; a step in the loop header would skip an entry. The note comes first since
    // it reads the key that erase() destroys.
    for (auto it = storage.begin(); it != storage.end();) {
        if (known(it->first)) {
            ++it;
        } else {
            reader.note(map_name + "/" + it->first, "no catalogue knows this item; dropped");
            it = storage.erase(it);
        }
    }
}

// Storage is looked up by key, so the key is the name that counts.
void match_names_to_keys(SaveValueReader& reader, const char* map_name, ItemStorage& storage) {
    for (auto& [key, item] : storage) {
        // item_name gives a reference into the item, so the assignment below changes the stored
        // record. The keys stay as they are, and the map's order with them.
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
        // The type held decides here, not the name; whether the name is a known potion is checked
        // by a separate pass.
        if (std::holds_alternative<Potion>(it->second)) {
            ++it;
        } else {
            reader.note("backpack/" + it->first, "not a potion; dropped");
            it = backpack.erase(it);
        }
    }
}

// Finds are keyed by catalogue key and paid under the record's own name, so each must be the
// catalogue's record for its key.
void keep_catalogue_finds(SaveValueReader& reader, const std::string& map_name,
                          ItemStorage& finds) {
    for (auto it = finds.begin(); it != finds.end();) {
        // The path is a copy of the key's text, so it stays usable after the entry is erased.
        const std::string path = map_name + "/" + it->first;
        // The catalogue is asked with the find's own quantity, so how many were found is not
        // itself a reason to replace the record.
        const std::optional<ItemRecord> expected =
            catalogue_record(it->first, item_quantity(it->second));
        if (!expected) {
            reader.note(path, "no catalogue knows this item; dropped");
            it = finds.erase(it);
            continue;
        }
        // The whole record is compared, so a right name with, say, a wrong type is replaced as
        // well.
        if (it->second != *expected) {
            reader.note(path, "not the catalogue's " + item_name(*expected) + "; replaced by it");
            it->second = *expected;
        }
        ++it;
    }
}

void keep_catalogue_log_finds(SaveValueReader& reader, ExpeditionLog& log) {
    for (auto& entry : log) {
        // A log entry can hold other kinds of content; get_if gives null for those and they are
        // left alone.
        auto* finds = std::get_if<std::vector<ItemFind>>(&entry.second);
        if (finds == nullptr) {
            continue;
        }
        const std::string path = "expedition_log/" + std::to_string(entry.first);
        // The predicate also writes the note, once for each find it removes. The log entry itself
        // stays, even if its list of finds ends up empty.
        std::erase_if(*finds, [&](const ItemFind& find) {
            if (catalogue_record(find.key, find.quantity)) {
                return false;
            }
            reader.note(path, "no catalogue knows \"" + find.key + "\"; find dropped");
            return true;
        });
    }
}

void keep_known_items(SaveValueReader& reader, PlayerData& data) {
    // Items are judged by their key, before object_name is looked at. An entry with a known key
    // and a wrong name is therefore kept, and match_names_to_keys below corrects the name; doing
    // it in this order also avoids renaming items that are about to be dropped.
    drop_unknown_names(reader, "inventory", data.inventory,
                       [](const std::string& name) { return is_catalogue_item_name(name); });
    // This goes before the name check, so an entry of another type is reported as not a potion,
    // whatever its key.
    keep_only_potions(reader, data.backpack);
    drop_unknown_names(reader, "backpack", data.backpack,
                       [](const std::string& name) { return is_potion_name(name); });
    drop_unknown_names(reader, "key_items", data.key_items,
                       [](const std::string& name) { return is_key_item_name(name); });
    match_names_to_keys(reader, "inventory", data.inventory);
    match_names_to_keys(reader, "backpack", data.backpack);
    match_names_to_keys(reader, "key_items", data.key_items);
    keep_catalogue_finds(reader, "expected_items", data.expected_items);
    // The summary is optional, and its finds follow the same rule as the expected ones.
    if (data.previous_expedition_summary) {
        keep_catalogue_finds(reader, "previous_expedition_summary/items_found",
                             data.previous_expedition_summary->items_found);
    }
    keep_catalogue_log_finds(reader, data.expedition_log);
}

}  // namespace

// The passes change separate fields, so their order affects only the order of the notes. A new
// pass that depends on a repaired value has to come after the pass that repairs it.
void repair_record(SaveValueReader& reader, PlayerData& data) {
    clamp_levels(reader, data);
    keep_timestamps_numeric(reader, data);
    keep_within_ranges(reader, data);
    keep_known_items(reader, data);
}

}  // namespace gleam
