/*
 * Builds the save text from a PlayerData as an ordered JSON tree and prints it. encode_player_data
 * walks the persisted fields, and overload resolution picks an encode function for each type;
 * containers and records call encode again for what they hold. The tree keeps the order of
 * appending, so the text follows the order in which the fields are visited.
 */
#include <nlohmann/json.hpp>
#include <string>

#include "game/data/player_data_fields.h"
#include "game/data/save_codec.h"
#include "game/data/save_record_fields.h"

namespace gleam {

namespace {

using Json = nlohmann::ordered_json;

// Every key the encoder writes is new to its object (record fields, map keys), so it is appended
// directly: going through operator[] searches the object first, which made long logs quadratic.
void append(Json& object, std::string key, Json value) {
    // An equal key would be written a second time, so the caller must pass a new one.
    object.get_ref<Json::object_t&>().emplace_back(std::move(key), std::move(value));
}

// Each scalar type has an exact overload. An int field would convert equally well to several of
// them and fail to compile.
Json encode(int64_t value) {
    return value;
}
Json encode(double value) {
    return value;
}
Json encode(bool value) {
    return value;
}
Json encode(const std::string& value) {
    return value;
}
// Declared ahead because encode_fields and the lambdas call encode for types whose overload is
// defined further down; a new field type needs its declaration here.
Json encode(const ItemRecord& item);
Json encode(const ItemStorage& storage);
Json encode(const AchievementReward& reward);
Json encode(const AchievementEntry& entry);
Json encode(const ExpeditionEvent& event);
Json encode(const ExpeditionLog& log);
Json encode(const BattleLog& log);
Json encode(const ExpeditionHeadlines& headlines);
Json encode(const std::optional<ExpeditionSummary>& summary);
Json encode(const GleamoreStock& stock);
Json encode(const AchievementTable& table);

template <class Record>
Json encode_fields(const Record& record) {
    Json object = Json::object();
    save_fields::for_each_field(
        record, [&](const char* name, const auto& field) { append(object, name, encode(field)); });
    return object;
}

Json encode(const AchievementReward& reward) {
    Json object = encode_fields(reward);
    // An empty size is left out of the save; encode_fields has written it, so it is taken out
    // again.
    if (reward.size.empty()) {
        object.erase("size");
    }
    return object;
}

Json encode(const AchievementEntry& entry) {
    return encode_fields(entry);
}

Json encode(const ItemRecord& item) {
    Json object = Json::object();
    // Names the type before the fields, as records of different types share one storage map.
    append(object, "record_type", std::string(record_type_name(item)));
    std::visit(
        [&](const auto& record) {
            save_fields::for_each_field(record, [&](const char* name, const auto& field) {
                append(object, name, encode(field));
            });
        },
        item);
    return object;
}

Json encode(const ItemStorage& storage) {
    Json object = Json::object();
    for (const auto& [name, item] : storage) {
        append(object, name, encode(item));
    }
    return object;
}

Json encode(const ExpeditionEvent& event) {
    if (const auto* text = std::get_if<std::string>(&event)) {
        return *text;
    }
    Json list = Json::array();
    // Finds are flattened into pairs: 3 of A and 1 of B become ["A", 3, "B", 1], so the length is
    // even.
    for (const auto& find : std::get<std::vector<ItemFind>>(event)) {
        list.push_back(find.key);
        list.push_back(find.quantity);
    }
    return list;
}

Json encode(const ExpeditionLog& log) {
    Json object = Json::object();
    for (const auto& [minute, event] : log) {
        append(object, std::to_string(minute), encode(event));
    }
    return object;
}

Json encode(const BattleLog& log) {
    Json object = Json::object();
    for (const auto& [battle, lines] : log) {
        append(object, std::to_string(battle), lines);
    }
    return object;
}

Json encode(const ExpeditionHeadlines& headlines) {
    return Json::array({headlines[0], headlines[1]});
}

Json encode(const std::optional<ExpeditionSummary>& summary) {
    // No summary gives an empty object rather than null.
    return summary ? encode_fields(*summary) : Json::object();
}

Json encode(const GleamoreStock& stock) {
    Json object = Json::object();
    for (const auto& [name, count] : stock) {
        append(object, name, count);
    }
    return object;
}

Json encode(const AchievementTable& table) {
    Json object = Json::object();
    for (const auto& [category_key, category] : table) {
        Json entries = Json::object();
        for (const auto& [key, entry] : category) {
            append(entries, key, encode(entry));
        }
        append(object, category_key, std::move(entries));
    }
    return object;
}

}  // namespace

std::string encode_player_data(const PlayerData& player_data) {
    Json document = Json::object();
    // The version goes first, and its name must differ from that of each persisted field, since
    // append does not check.
    append(document, "format_version", kSaveFormatVersion);
    for_each_persisted_field(player_data, [&](const char* name, const auto& field) {
        append(document, name, encode(field));
    });
    // Replacing invalid UTF-8 instead of throwing: a save must always be writable.
    return document.dump(4, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace gleam
