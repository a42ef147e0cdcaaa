#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/player_data.h"

namespace gleam {

// Reads the values of a save document into record fields, forgiving what it can: a value it
// cannot use leaves the field as it was, and every such decision is noted. Container reads keep
// the entries they can use and drop the rest.
class SaveValueReader {
  public:
    using Json = nlohmann::ordered_json;

    // `path` is "field" or "field/entry/...": the notes are told per saved field.
    void note(const std::string& path, const std::string& what);
    // One line per field that needed repairs, in the order first noted: the repair itself when
    // there was one, else how many entries of the field were repaired and the first of them. A
    // log with tens of thousands of bad entries stays one line, and costs no memory per entry.
    std::vector<std::string> repair_lines() const;

    // Overwrites `field` with `object[name]` when present and usable.
    template <class T>
    void read_field(const Json& object, const std::string& name, T& field,
                    const std::string& parent) {
        const auto it = object.find(name);
        if (it == object.end()) {
            return;
        }
        const std::string path = parent.empty() ? name : parent + "/" + name;
        T candidate = field;
        if (read(*it, candidate, path)) {
            field = std::move(candidate);
        } else {
            note(path, "wrong type or out of the field's range; default kept");
        }
    }

    // Each returns false when the value has the wrong type for the field. A whole number takes
    // any value of 64 bits (a real without a fraction too); a real takes any finite value.
    bool read(const Json& value, int64_t& out, const std::string& path);
    bool read(const Json& value, double& out, const std::string& path);
    bool read(const Json& value, bool& out, const std::string& path);
    bool read(const Json& value, std::string& out, const std::string& path);
    bool read(const Json& value, ExpeditionHeadlines& out, const std::string& path);
    bool read(const Json& value, ItemStorage& out, const std::string& path);
    bool read(const Json& value, ExpeditionLog& out, const std::string& path);
    bool read(const Json& value, BattleLog& out, const std::string& path);
    bool read(const Json& value, std::optional<ExpeditionSummary>& out, const std::string& path);
    bool read(const Json& value, ExpeditionSummary& out, const std::string& path);
    // The stock and the achievement table overlay the file's values on the defaults they
    // already hold, so the merchant and the trophy panel always find every entry they expect.
    bool read(const Json& value, GleamoreStock& out, const std::string& path);
    bool read(const Json& value, AchievementTable& out, const std::string& path);
    bool read(const Json& value, AchievementEntry& out, const std::string& path);
    bool read(const Json& value, AchievementReward& out, const std::string& path);

  private:
    struct FieldRepairs {
        std::string field;
        std::string first;      // "path: what" of the first repair
        std::string last_path;  // consecutive repairs of one entry count it once
        std::size_t entries = 0;
        std::size_t repairs = 0;
    };
    std::vector<FieldRepairs> fields_;

    template <class Record>
    bool read_fields(const Json& value, Record& record, const std::string& path);

    std::optional<ItemRecord> read_item(const Json& value, const std::string& path);
    std::vector<ItemFind> read_item_finds(const Json& value, const std::string& path);
};

}  // namespace gleam
