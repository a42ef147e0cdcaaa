#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/player_data.h"

// What the Expedition screen shows, as plain functions of the record: the countdown, the rows
// revealed for the time that has passed, and the artifact map.
namespace gleam::expedition {

// What the countdown reads with `t` seconds left (the clock's value before its tick).
std::string countdown_text(int64_t t, bool active);

// One row of the minute-by-minute log: "4: 57 gold found!".
std::string log_row_text(int64_t minute, const ExpeditionEvent& event);
// The rows of battle `number`: its heading numbered, the lines of the fight indented.
std::vector<std::string> battle_rows(int64_t number, const std::vector<std::string>& lines);

struct Rows {
    std::vector<std::string> log;
    std::vector<std::string> battles;
};
// Everything the stored expedition holds.
Rows complete_rows(const PlayerData& record);
// The rows revealed with `t` actual seconds left: the whole log once t reaches 0, else the
// minutes passed and the battles among them.
Rows rows_at(const PlayerData& record, int64_t t);

// The raise each potion kind in the backpack gives its attribute.
struct PotionBonuses {
    int64_t health = 0;
    int64_t endurance = 0;
    int64_t power = 0;
    int64_t luck = 0;
};
PotionBonuses potion_bonuses(const ItemStorage& backpack);

// Keeps the battles up to the first lost one and numbers them again from 1.
void clean_battle_log(BattleLog& battle_log);

// Before a stop without payout: the bosses whose key items this expedition would have paid may
// drop them again, or a stopped run would use up a boss's artifact for good.
void release_unpaid_key_items(PlayerData& record);

// The faded hint of the artifact map (1 to 9), or 0: the boss of the minute the latest
// expedition ended at, when it has not dropped its key item yet.
int artifact_hint(const PlayerData& record);
// Which of the catalogue's key items the inventory holds, by their place in the catalogue.
std::vector<bool> owned_key_items(const PlayerData& record);

// The flavour lines the countdown shows while the hero gets ready.
const std::vector<std::string>& starting_lines();

}  // namespace gleam::expedition
