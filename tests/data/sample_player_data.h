/*
 * Builds one filled-in player record for the save tests to encode, decode and compare with the
 * original. A visitor first gives the plain fields made-up values, then hand-written lines replace
 * the few that need particular ones and fill the containers the visitor skips. The order matters,
 * because the visitor would overwrite anything set before it ran.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "game/data/player_data.h"
#include "game/data/player_data_fields.h"

namespace gleam::testing {

// Gives every scalar field a value different from its default and from every other field, so a
// field saved under the wrong name or read into the wrong place shows up as a difference.
struct ScrambleScalars {
    // Integers and doubles draw on the same counter, so no two of them match: after an integer
    // gets 1003, a double next gets 4.25, and the integer after that 1005.
    int64_t counter = 0;

    void operator()(const char*, int64_t& value) { value = 1000 + counter++; }
    void operator()(const char*, double& value) { value = 0.25 + static_cast<double>(counter++); }
    void operator()(const char*, bool& value) { value = !value; }
    void operator()(const char* name, std::string& value) {
        // The record keeps its timestamps as decimal text.
        if (std::string_view(name).find("last_seen") != std::string_view::npos ||
            std::string_view(name).find("timestamp") != std::string_view::npos) {
            // Ordinary text here would be repaired on load and spoil the round trip. The name's
            // length varies the number: "last_seen" has 9 letters and gives "1700000009".
            value = std::to_string(1'700'000'000 + std::string_view(name).size());
            return;
        }
        value = std::string("text of ") + name;
    }
    // Takes whatever the four overloads above do not match exactly and leaves it alone. A field of
    // a new scalar type, such as a 32-bit integer, would land here and keep its default until it
    // gets its own overload.
    template <class Other>
    void operator()(const char*, Other&) {}
};

// A record far from the defaults, with items of every type and both kinds of log entries.
inline PlayerData sample_player_data() {
    PlayerData record;
    for_each_persisted_field(record, ScrambleScalars{});
    record.slime_crown_toggle = false;
    int64_t level = 7;
    // Replaces the scrambled values of 1000 and up with 7 to 14, health first and perception last,
    // as the loader repairs a level such as a power of 999.
    for (int64_t* field :
         {&record.health, &record.endurance, &record.power, &record.luck, &record.avarice,
          &record.awareness, &record.collector, &record.perception}) {
        *field = level++;
    }
    record.gold = 1234.5678901234;
    record.experience = 0.1;

    record.inventory.insert_or_assign("Wood", BuildingMaterial{"Wood", 5, "Building Material"});
    record.inventory.insert_or_assign("Gleamore Slab",
                                      Gleamore{"Gleamore Slab", "Big", 2, "Gleamore"});
    record.inventory.insert_or_assign("Heart Leaf",
                                      PotionIngredient{"Heart Leaf", 12, "Ingredient"});
    record.inventory.insert_or_assign("Luck Potion", Potion{"Luck Potion", 1, 3, "Potion"});
    record.inventory.insert_or_assign("Fuzzlet", KeyItem{"Fuzzlet", 1, "Key Item"});
    record.backpack.insert_or_assign("Power Potion", Potion{"Power Potion", 2, 1, "Potion"});
    // The key differs from the item's name in case, so a loader that rebuilt keys from names would
    // be caught.
    record.expected_items.insert_or_assign("spiky stem",
                                           PotionIngredient{"Spiky Stem", 4, "Ingredient"});

    record.expedition_log.insert_or_assign(1, std::string("120 gold found!"));
    // An empty list of finds must come back as a list, not as text.
    record.expedition_log.insert_or_assign(2, std::vector<ItemFind>{});
    record.expedition_log.insert_or_assign(
        3, std::vector<ItemFind>{{"health potion", 3}, {"wood", 1}});
    record.expedition_log.insert_or_assign(10, std::string("Weak Monster defeated."));
    record.battle_log.insert_or_assign(
        1, std::vector<std::string>{"Weak Monster:", "It never stood a chance."});
    record.battle_log.insert_or_assign(2, std::vector<std::string>{});
    record.expedition_count_string = {"The 3rd Expedition has begun!", "The 3rd Expedition ended!"};

    ExpeditionSummary summary{4, 5, 6, 7, 800, 900, 10, {}, 11, 1, "boss"};
    summary.items_found.insert_or_assign("bamboo", PotionIngredient{"Bamboo", 2, "Ingredient"});
    record.previous_expedition_summary = summary;

    record.gleamore_stock.at("Gleamore Chunk") = 0;
    AchievementEntry& taps = record.achievements.at(kCampAchievements).at("0000_100 Taps");
    taps.achieved = true;
    taps.date_unlocked = "01/18/2025";
    taps.reward_collected = true;
    return record;
}

}  // namespace gleam::testing
