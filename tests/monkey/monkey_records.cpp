/*
 * Builds the table of player records that the monkey starts from, each aimed at a different
 * extreme. All but the fresh one begin from a player last seen three hours ago and then override
 * the fields that matter to their case. Timestamps derive from the `now` passed in, so the table
 * does not depend on the machine's clock.
 */
#include "tests/monkey/monkey_records.h"

#include <cmath>
#include <limits>

namespace gleam::testing {

namespace {

// Rounds up to a whole second and writes it as decimal text: 10.2 becomes "11".
std::string seconds_text(double t) {
    return std::to_string(static_cast<int64_t>(std::ceil(t)));
}

PlayerData returning(double now) {
    PlayerData r;
    r.first_time_opened = false;
    r.last_seen = seconds_text(now - 3 * 3600);
    return r;
}

// Adds `quantity` of each entry in the four item tables. Key items are not among them; the "full
// inventory" record adds those itself, one of each.
void fill_inventory(PlayerData& r, int64_t quantity) {
    for (const auto& [key, entry] : Potion::potions_data()) {
        r.add_potion_to_inventory(entry.name, entry.effect_power, quantity, entry.type);
    }
    for (const auto& [key, entry] : PotionIngredient::ingredient_data()) {
        r.add_ingredient_to_inventory(entry.name, quantity, entry.type);
    }
    for (const auto& [key, entry] : Gleamore::gleamore_data()) {
        r.add_gleamore_to_inventory(entry.name, entry.size, quantity, entry.type);
    }
    for (const auto& [key, entry] : BuildingMaterial::material_data()) {
        r.add_building_material_to_inventory(entry.name, quantity, entry.type);
    }
}

}  // namespace

std::vector<MonkeyRecord> monkey_records(double now) {
    // Order and length matter. The test uses a record's position as its index, derives the seed
    // from it and prints it for replays, and the length must equal kMonkeyRecords. Inserting in
    // the middle changes what an earlier replay string means.
    std::vector<MonkeyRecord> records;
    records.push_back({"fresh", PlayerData{}});

    PlayerData mid = returning(now);
    // Wallet and lifetime total are set together, as a wallet above its total would not look like
    // earned gold.
    mid.gold = mid.total_gold = 25'000;
    mid.experience = mid.total_experience = 40'000;
    mid.insight = 120;
    for (Stat s : kAllStats) {
        mid.level(s) = 14;
    }
    mid.expedition_count = 6;
    mid.backpack_space = 4;
    fill_inventory(mid, 3);
    records.push_back({"mid-game", mid});

    PlayerData maxed = returning(now);
    // Just under 2^53, about 9.007e15, up to which a double holds each whole number exactly. Some
    // 7.2e12 more takes it past that point.
    maxed.gold = maxed.total_gold = 9.0e15;
    maxed.experience = maxed.total_experience = 9.0e15;
    maxed.insight = 1'000'000'000;
    for (Stat s : kAllStats) {
        maxed.level(s) = PlayerData::max_level;
    }
    maxed.pickaxe_level = maxed.sword_level = 10;
    maxed.backpack_space = 60;
    maxed.latest_gate_opened = 10;
    fill_inventory(maxed, 999);
    records.push_back({"maxed", maxed});

    PlayerData odd = returning(now);
    odd.gold = odd.total_gold = 0.0;
    // Negative zero is not below zero, so the record is valid under the monkey's rules while still
    // exercising the sign.
    odd.experience = -0.0;
    odd.offline_reward_ratio = 0;
    odd.default_screen = -1;
    // Replaces the three-hours-ago value with a time before the epoch.
    odd.last_seen = "-12";
    records.push_back({"zeros", odd});

    PlayerData full = returning(now);
    full.default_screen = -1;
    full.backpack_space = 3;
    fill_inventory(full, 50);
    for (const auto& [key, entry] : KeyItem::key_item_data()) {
        full.add_key_item_to_inventory(entry.name, 1, entry.type);
    }
    records.push_back({"full inventory", full});

    PlayerData running = returning(now);
    running.default_screen = 1;
    running.expedition_count = 3;
    running.active_expedition = true;
    running.expedition_endurance = 4;
    // The figures are kept in step: four log entries, an endurance of 4, and 240 seconds left,
    // which is 60 for each entry.
    for (int64_t m = 1; m <= 4; ++m) {
        running.expedition_log.insert_or_assign(m,
                                                ExpeditionEvent{std::string("Nothing to report.")});
    }
    // The start lies 150 seconds ahead of `now`, so the 1.5 seconds of boot do not reach it.
    running.start_timestamp = seconds_text(now + 150);
    running.actual_start_timestamp = seconds_text(now + 150);
    running.actual_time_left = 240;
    running.time_left = 240;
    // The simulation raises the lifetime totals at the start, as it does for a real one.
    running.expected_gold = 50;
    running.total_gold += 50;
    records.push_back({"running expedition", running});

    PlayerData long_log = returning(now);
    long_log.default_screen = 1;
    long_log.expedition_count = 40;
    long_log.expedition_completed = true;
    long_log.rewarded = true;
    // Keys run from 1 to 1000, one line each, which makes the log long enough to strain whatever
    // shows or saves it.
    for (int64_t m = 1; m <= 1000; ++m) {
        long_log.expedition_log.insert_or_assign(m, ExpeditionEvent{std::string("57 gold found!")});
    }
    records.push_back({"long expedition log", long_log});
    return records;
}

}  // namespace gleam::testing
