/*
 * Connects each Stat value with its name and its four PlayerData fields, so that one routine such
 * as change_level can serve all the stats. A constant table holds pointers to members, fields_of
 * picks the row, and the accessors apply the chosen pointer to the current player.
 */
#include <array>
#include <cstddef>

#include "game/data/player_data.h"

namespace gleam {

namespace {

struct StatFields {
    std::string_view name;
    // A pointer to member names a field without belonging to any player; it yields a value only
    // when combined with an object, as the accessors do with this.
    int64_t PlayerData::*level;
    bool PlayerData::*gate;
    int64_t PlayerData::*experience_price;
    int64_t PlayerData::*insight_price;
};

// The rows have to follow the numeric order of Stat, because fields_of uses the value as an index;
// two swapped rows would compile and mix up the stats. A missing row would leave null member
// pointers at the end, while one too many does not compile.
constexpr std::array<StatFields, kAllStats.size()> kStatFields = {{
    {"health", &PlayerData::health, &PlayerData::health_gate, &PlayerData::health_experience_price,
     &PlayerData::health_insight_price},
    {"endurance", &PlayerData::endurance, &PlayerData::endurance_gate,
     &PlayerData::endurance_experience_price, &PlayerData::endurance_insight_price},
    {"power", &PlayerData::power, &PlayerData::power_gate, &PlayerData::power_experience_price,
     &PlayerData::power_insight_price},
    {"luck", &PlayerData::luck, &PlayerData::luck_gate, &PlayerData::luck_experience_price,
     &PlayerData::luck_insight_price},
    {"avarice", &PlayerData::avarice, &PlayerData::avarice_gate,
     &PlayerData::avarice_experience_price, &PlayerData::avarice_insight_price},
    {"awareness", &PlayerData::awareness, &PlayerData::awareness_gate,
     &PlayerData::awareness_experience_price, &PlayerData::awareness_insight_price},
    {"collector", &PlayerData::collector, &PlayerData::collector_gate,
     &PlayerData::collector_experience_price, &PlayerData::collector_insight_price},
    {"perception", &PlayerData::perception, &PlayerData::perception_gate,
     &PlayerData::perception_experience_price, &PlayerData::perception_insight_price},
}};

const StatFields& fields_of(Stat stat) {
    // at() throws std::out_of_range for a value outside the table instead of reading past its end.
    return kStatFields.at(static_cast<std::size_t>(stat));
}

}  // namespace

std::string_view stat_name(Stat stat) {
    return fields_of(stat).name;
}

// Returns the field itself, so a caller can write to it without any range check; change_level is
// where the limits are kept.
int64_t& PlayerData::level(Stat stat) {
    return this->*fields_of(stat).level;
}

// The const overload returns a copy, which lets const methods such as level_purchase_refusal read
// the level without being able to change it.
int64_t PlayerData::level(Stat stat) const {
    return this->*fields_of(stat).level;
}

bool& PlayerData::gate(Stat stat) {
    return this->*fields_of(stat).gate;
}

bool PlayerData::gate(Stat stat) const {
    return this->*fields_of(stat).gate;
}

int64_t& PlayerData::experience_price(Stat stat) {
    return this->*fields_of(stat).experience_price;
}

int64_t PlayerData::experience_price(Stat stat) const {
    return this->*fields_of(stat).experience_price;
}

int64_t& PlayerData::insight_price(Stat stat) {
    return this->*fields_of(stat).insight_price;
}

int64_t PlayerData::insight_price(Stat stat) const {
    return this->*fields_of(stat).insight_price;
}

}  // namespace gleam
