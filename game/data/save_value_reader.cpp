/*
 * Turns the JSON values of a save into record fields, with one read() overload per field type.
 * Records are walked field by field through read_fields(), which calls read_field(), which picks
 * the overload for that field, so nested values are handled by recursion. A scalar overload that
 * refuses a value leaves its output untouched, while containers judge their entries one by one and
 * report the dropped ones through note(). The notes gather in the reader by top-level field until
 * repair_lines() turns them into text.
 */
#include "game/data/save_value_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "game/data/save_record_fields.h"

namespace gleam {

namespace {

using Json = SaveValueReader::Json;

// note() takes the part before the first slash as the field, so the top-level name has to stay in
// front as paths grow.
std::string child(const std::string& path, const std::string& key) {
    return path + "/" + key;
}

// The whole key must be a number: "12" gives 12 and "-3" gives -3, while "", "12a", "+5", " 5" and
// numbers beyond 64 bits give nothing.
std::optional<int64_t> parse_whole_key(const std::string& key) {
    int64_t value = 0;
    const char* end = key.data() + key.size();
    const auto [ptr, error] = std::from_chars(key.data(), end, value);
    if (key.empty() || error != std::errc{} || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Both the record type's name and the item kind are accepted. The blank record supplies the
// defaults for fields the save does not have.
std::optional<ItemRecord> blank_record_named(const std::string& name) {
    if (name == "BuildingMaterial" || name == kBuildingMaterialKind) {
        return BuildingMaterial{};
    }
    if (name == "Gleamore" || name == kGleamoreKind) {
        return Gleamore{};
    }
    if (name == "PotionIngredient" || name == kIngredientKind) {
        return PotionIngredient{};
    }
    if (name == "Potion" || name == kPotionKind) {
        return Potion{};
    }
    if (name == "KeyItem" || name == kKeyItemKind) {
        return KeyItem{};
    }
    return std::nullopt;
}

// The saved record type decides; a record without one is recognised by its item kind.
std::optional<ItemRecord> blank_record_for(const Json& object) {
    // A "record_type" that is not text or names no known record does not end the search; "type" is
    // tried next.
    for (const char* key : {"record_type", "type"}) {
        const auto it = object.find(key);
        if (it != object.end() && it->is_string()) {
            if (auto record = blank_record_named(it->get<std::string>())) {
                return record;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

void SaveValueReader::note(const std::string& path, const std::string& what) {
    // "inventory/wood" gives "inventory"; without a slash find() returns npos and the whole path
    // is the field.
    const std::string field = path.substr(0, path.find('/'));
    // Repairs of one field arrive together, so the latest field is nearly always the one.
    auto it = std::find_if(fields_.rbegin(), fields_.rend(),
                           [&](const FieldRepairs& f) { return f.field == field; });
    if (it == fields_.rend()) {
        fields_.push_back({field, path + ": " + what, path, 1, 1});
        return;
    }
    ++it->repairs;
    // Notes on log/5, log/5 and log/9 count as 3 repairs in 2 entries. Comparing with the last
    // path alone avoids storing every path seen.
    if (it->last_path != path) {
        it->last_path = path;
        ++it->entries;
    }
}

std::vector<std::string> SaveValueReader::repair_lines() const {
    std::vector<std::string> lines;
    lines.reserve(fields_.size());
    for (const FieldRepairs& f : fields_) {
        // A single repair is told as it was noted; several become one line such as "log: 2 entries
        // repaired (3 repairs; the first, ...)".
        if (f.repairs == 1) {
            lines.push_back(f.first);
        } else {
            lines.push_back(f.field + ": " + std::to_string(f.entries) +
                            (f.entries == 1 ? " entry" : " entries") + " repaired (" +
                            std::to_string(f.repairs) + " repairs; the first, " + f.first + ")");
        }
    }
    return lines;
}

bool SaveValueReader::read(const Json& value, int64_t& out, const std::string&) {
    // This test must come before is_number_integer(), which also holds for unsigned numbers: 2^63
    // would then be converted to a negative value instead of being refused.
    if (value.is_number_unsigned()) {
        const auto whole = value.get<uint64_t>();
        if (whole > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            return false;
        }
        out = static_cast<int64_t>(whole);
        return true;
    }
    if (value.is_number_integer()) {
        out = value.get<int64_t>();
        return true;
    }
    if (value.is_number_float()) {
        // -2^63 is a whole number of 64 bits; 2^63 is not.
        constexpr double kLimit = 9223372036854775808.0;
        const auto real = value.get<double>();
        // 3.0 is taken as 3 and 2.5 is refused. The range is tested before the cast because
        // casting a double that does not fit int64_t is undefined.
        if (!std::isfinite(real) || std::trunc(real) != real || real < -kLimit || real >= kLimit) {
            return false;
        }
        out = static_cast<int64_t>(real);
        return true;
    }
    return false;
}

// Whole numbers are accepted too, so a saved 5 becomes 5.0.
bool SaveValueReader::read(const Json& value, double& out, const std::string&) {
    if (!value.is_number()) {
        return false;
    }
    const auto real = value.get<double>();
    if (!std::isfinite(real)) {
        return false;
    }
    out = real;
    return true;
}

// Strict about the type: 0, 1 and "true" are refused, not converted.
bool SaveValueReader::read(const Json& value, bool& out, const std::string&) {
    if (!value.is_boolean()) {
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool SaveValueReader::read(const Json& value, std::string& out, const std::string&) {
    if (!value.is_string()) {
        return false;
    }
    out = value.get<std::string>();
    return true;
}

// The size is tested before the elements are looked at, as indexing a const JSON array past its
// end is undefined.
bool SaveValueReader::read(const Json& value, ExpeditionHeadlines& out, const std::string&) {
    if (!value.is_array() || value.size() != out.size() || !value[0].is_string() ||
        !value[1].is_string()) {
        return false;
    }
    out = {value[0].get<std::string>(), value[1].get<std::string>()};
    return true;
}

// False means only that the value is no object. A bad field inside is noted by read_field() and
// keeps its default while the others are still read, so even {} succeeds.
template <class Record>
bool SaveValueReader::read_fields(const Json& value, Record& record, const std::string& path) {
    if (!value.is_object()) {
        return false;
    }
    save_fields::for_each_field(
        record, [&](const char* name, auto& field) { read_field(value, name, field, path); });
    return true;
}

std::optional<ItemRecord> SaveValueReader::read_item(const Json& value, const std::string& path) {
    if (!value.is_object()) {
        note(path, "not an item record; dropped");
        return std::nullopt;
    }
    auto record = blank_record_for(value);
    if (!record) {
        note(path, "unknown item record type; dropped");
        return std::nullopt;
    }
    // The visit calls read_fields() with the concrete record type, so the fields looked up are
    // those of that type.
    std::visit([&](auto& item) { read_fields(value, item, path); }, *record);
    // Checked after the fields are read, so a missing or unusable quantity is judged by the blank
    // record's default.
    const int64_t quantity = item_quantity(*record);
    if (quantity < 1) {
        note(path, "quantity " + std::to_string(quantity) + " is not positive; dropped");
        return std::nullopt;
    }
    return record;
}

bool SaveValueReader::read(const Json& value, ItemStorage& out, const std::string& path) {
    if (!value.is_object()) {
        return false;
    }
    for (const auto& [name, item_value] : value.items()) {
        if (auto item = read_item(item_value, child(path, name))) {
            // read_field() passes in a copy of the current field, so items already there stay
            // unless the save has the same name.
            out.insert_or_assign(name, std::move(*item));
        }
    }
    return true;
}

// The finds are saved as one flat list of key and quantity in turn, such as ["wood", 2, "stone",
// 1]. An empty list gives no finds and is no error, since a search in an expedition can come up
// empty.
std::vector<ItemFind> SaveValueReader::read_item_finds(const Json& value, const std::string& path) {
    std::vector<ItemFind> finds;
    for (std::size_t i = 0; i < value.size(); i += 2) {
        ItemFind find;
        // A key at the end without its quantity is dropped: ["wood", 2, "stone"] gives one find
        // and a note for position 2. Stepping by two keeps the later pairs aligned after a bad
        // one.
        if (i + 1 < value.size() && read(value[i], find.key, path) &&
            read(value[i + 1], find.quantity, path) && find.quantity >= 1) {
            finds.push_back(std::move(find));
        } else {
            note(path, "item find at position " + std::to_string(i) + " is unusable; dropped");
        }
    }
    return finds;
}

bool SaveValueReader::read(const Json& value, ExpeditionLog& out, const std::string& path) {
    if (!value.is_object()) {
        return false;
    }
    // Minutes already in the log are put in first, so that entries from the save cannot repeat
    // them. The set spares a search through the log for each entry.
    std::unordered_set<int64_t> minutes;
    for (const auto& entry : out) {
        minutes.insert(entry.first);
    }
    for (const auto& [key, event_value] : value.items()) {
        const std::string event_path = child(path, key);
        const auto minute = parse_whole_key(key);
        if (!minute) {
            note(event_path, "not a whole-number minute; dropped");
            continue;
        }
        ExpeditionEvent event;
        if (event_value.is_string()) {
            event = event_value.get<std::string>();
        } else if (event_value.is_array()) {
            event = read_item_finds(event_value, event_path);
        } else {
            note(event_path, "neither text nor a list of finds; dropped");
            continue;
        }
        // Keys that differ as text can name the same minute, such as "7" and "07"; the first one
        // read wins.
        if (minutes.insert(*minute).second) {
            out.append_new(*minute, std::move(event));
        } else {
            note(event_path, "repeats minute " + std::to_string(*minute) + "; dropped");
        }
    }
    return true;
}

bool SaveValueReader::read(const Json& value, BattleLog& out, const std::string& path) {
    if (!value.is_object()) {
        return false;
    }
    // The same guard as for minutes: append_new() is reached only with battle numbers not seen
    // before.
    std::unordered_set<int64_t> battles;
    for (const auto& entry : out) {
        battles.insert(entry.first);
    }
    for (const auto& [key, lines_value] : value.items()) {
        const std::string battle_path = child(path, key);
        const auto battle = parse_whole_key(key);
        if (!battle || !lines_value.is_array()) {
            note(battle_path, "not a numbered list of lines; dropped");
            continue;
        }
        std::vector<std::string> lines;
        // A line that is not text is dropped alone; the battle stays, even if no lines are left.
        for (const auto& line : lines_value) {
            if (line.is_string()) {
                lines.push_back(line.get<std::string>());
            } else {
                note(battle_path, "a line that is not text; dropped");
            }
        }
        if (battles.insert(*battle).second) {
            out.append_new(*battle, std::move(lines));
        } else {
            note(battle_path, "repeats battle " + std::to_string(*battle) + "; dropped");
        }
    }
    return true;
}

bool SaveValueReader::read(const Json& value, ExpeditionSummary& out, const std::string& path) {
    return read_fields(value, out, path);
}

// The summary panel opens only for a summary with "expedition_health", so one without it is
// as good as none.
bool SaveValueReader::read(const Json& value, std::optional<ExpeditionSummary>& out,
                           const std::string& path) {
    if (!value.is_object()) {
        return false;
    }
    // From here on an object replaces whatever summary was held, and an empty object means no
    // summary and needs no note.
    out.reset();
    if (!value.contains("expedition_health")) {
        if (!value.empty()) {
            note(path, "summary without expedition_health; dropped");
        }
        return true;
    }
    // Starts from a new summary, so fields missing in the save get defaults and not values of the
    // former one.
    out.emplace();
    return read_fields(value, *out, path);
}

bool SaveValueReader::read(const Json& value, GleamoreStock& out, const std::string& path) {
    if (!value.is_object()) {
        return false;
    }
    // Goes by the names in the stock, not those in the save: a name missing from the save keeps
    // its count, and an extra one in the save is passed over without a note.
    for (auto& [name, count] : out) {
        const auto it = value.find(name);
        if (it == value.end()) {
            continue;
        }
        // Read into a separate variable so that a negative number, which read() accepts, does not
        // reach the stock.
        int64_t saved = 0;
        if (read(*it, saved, path) && saved >= 0) {
            count = saved;
        } else {
            note(child(path, name), "not a whole number of at least 0; full stock kept");
        }
    }
    return true;
}

bool SaveValueReader::read(const Json& value, AchievementReward& out, const std::string& path) {
    return read_fields(value, out, path);
}

bool SaveValueReader::read(const Json& value, AchievementEntry& out, const std::string& path) {
    return read_fields(value, out, path);
}

// Entries the game does not know are left out: no check could ever unlock them.
bool SaveValueReader::read(const Json& value, AchievementTable& out, const std::string& path) {
    if (!value.is_object()) {
        return false;
    }
    for (auto& [category_key, category] : out) {
        const auto saved_category = value.find(category_key);
        if (saved_category == value.end()) {
            continue;
        }
        const std::string category_path = child(path, category_key);
        if (!saved_category->is_object()) {
            note(category_path, "not a table of achievements; defaults kept");
            continue;
        }
        for (auto& [key, entry] : category) {
            // Goes through read_field() entry by entry, so one unusable achievement keeps its
            // default without costing the rest of its category.
            read_field(*saved_category, key, entry, category_path);
        }
    }
    return true;
}

}  // namespace gleam
