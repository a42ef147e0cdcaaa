/*
 * Turns save text into a PlayerData, or into an error that says why not. decode_document runs
 * cheap checks on the text, parses it, strips repeated keys, checks the format version, reads the
 * fields and lets repair_record settle the values. One SaveValueReader goes through all the later
 * steps and gathers the repair lines, so they come out together at the end.
 */
#include <exception>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "game/data/bounded_json.h"
#include "game/data/player_data_fields.h"
#include "game/data/save_codec.h"
#include "game/data/save_record_repairs.h"
#include "game/data/save_value_reader.h"

namespace gleam {

namespace {

using Json = SaveValueReader::Json;

// A key given twice holds two values where the game keeps one. Every lookup finds the first, so
// the first is the one kept; the others are dropped here so that no reader can see them.
void drop_repeated_keys(SaveValueReader& reader, Json& value, const std::string& path) {
    // An array has no keys of its own, so its elements are searched under the array's path.
    if (value.is_array()) {
        for (Json& element : value) {
            if (element.is_structured()) {
                drop_repeated_keys(reader, element, path);
            }
        }
        return;
    }
    if (!value.is_object()) {
        return;
    }
    auto& entries = value.get_ref<Json::object_t&>();
    if (entries.size() > 1) {
        // The views point into the keys of `entries`, which stays unchanged until the kept list
        // replaces it.
        std::unordered_set<std::string_view> seen;
        seen.reserve(entries.size());
        std::vector<bool> repeated;
        repeated.reserve(entries.size());
        bool any = false;
        for (const auto& [key, child] : entries) {
            // insert fails for a key already seen: a, b, a marks false, false, true, and the third
            // entry is dropped.
            repeated.push_back(!seen.insert(key).second);
            if (repeated.back()) {
                any = true;
                reader.note(path.empty() ? key : path + "/" + key,
                            "given more than once; the first value kept");
            }
        }
        // Only an object with a repeat is rebuilt; the surviving entries keep their order.
        if (any) {
            Json::object_t kept;
            kept.reserve(seen.size());
            std::size_t index = 0;
            for (auto& entry : entries) {
                if (!repeated[index++]) {
                    kept.emplace_back(entry.first, std::move(entry.second));
                }
            }
            entries = std::move(kept);
        }
    }
    // Runs after the drop, so repeats inside a discarded value are not reported.
    for (auto& [key, child] : entries) {
        if (child.is_structured()) {
            drop_repeated_keys(reader, child, path.empty() ? key : path + "/" + key);
        }
    }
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
    drop_repeated_keys(reader, document, "");
    // A save without a format_version is read as the current format.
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
        // Counts the name even when its value turns out unusable, so one known key is enough to
        // pass the test below.
        known_fields += document.contains(name) ? 1 : 0;
        reader.read_field(document, name, field, "");
    });
    // Another program's JSON, or an emptied file, is not a fresh record: taking it as one
    // would let the next save overwrite the player's backup.
    if (known_fields == 0) {
        result.error = "save data holds none of the record's fields; it is not a player record";
        return result;
    }
    repair_record(reader, data);
    result.player_data = std::move(data);
    // Taken after repair_record, so the lines cover reading and repair alike.
    result.repairs = reader.repair_lines();
    return result;
}

}  // namespace

DecodeResult decode_player_data(std::string_view text) {
    try {
        return decode_document(text);
    } catch (const std::exception& failure) {
        // An exception, such as running out of memory, becomes an error in a new result, so no
        // half-read record gets out.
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
