#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "game/data/item_records.h"
#include "game/data/ordered_map.h"

namespace gleam {

// One item found in an expedition minute: a catalogue key (lower case) and how many.
struct ItemFind {
    std::string key;
    int64_t quantity = 0;
    bool operator==(const ItemFind&) const = default;
};

// A minute of an expedition: a line of text (a battle outcome, a gold find) or the items found,
// which may be none at all.
using ExpeditionEvent = std::variant<std::string, std::vector<ItemFind>>;

// Minute number (1, 2, 3 ...) to that minute's event.
using ExpeditionLog = OrderedMap<int64_t, ExpeditionEvent>;

// Battle number to the battle's heading followed by the lines of the fight.
using BattleLog = OrderedMap<int64_t, std::vector<std::string>>;

// The "has begun" and "ended" headlines of the latest expedition.
using ExpeditionHeadlines = std::array<std::string, 2>;

// What the previous paid-out expedition achieved, for the summary panel.
struct ExpeditionSummary {
    int64_t expedition_health = 0;
    int64_t expedition_endurance = 0;
    int64_t expedition_power = 0;
    int64_t expedition_luck = 0;
    int64_t gained_gold = 0;
    int64_t gained_experience = 0;
    int64_t gained_insight = 0;
    ItemStorage items_found;
    int64_t monsters_defeated = 0;
    int64_t bosses_defeated = 0;
    std::string defeated_by;
    bool operator==(const ExpeditionSummary&) const = default;
};

}  // namespace gleam
