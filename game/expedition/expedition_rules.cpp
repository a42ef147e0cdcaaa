/*
 * Turns the stored expedition record into the text the screen shows and works out a few facts from
 * it: potion raises, the map hint and the key items held. Rows come from two logs, the minute log
 * and the battle log, and both the timed and the complete view build them with the same row
 * helpers. Two functions change stored data instead: one trims the battle log, the other clears
 * boss flags.
 */
#include "game/expedition/expedition_rules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

namespace gleam::expedition {

namespace {

constexpr std::array<std::string_view, 3> kBattleHeadings = {
    "Even Power Match:", "Powerful Monster:", "Weak Monster:"};
// Compared whole with the text in the minute log, so the wording here must match it exactly; a
// line that differs leaves its battle hidden until the time is up.
constexpr std::array<std::string_view, 4> kBattleOutcomes = {
    "Your might overcame the monster!", "You barely escaped alive...",
    "Your might overcame the Boss Monster!", "Defeat is never sweet..."};
constexpr std::string_view kDefeatHeading = "Powerful Monster:";
constexpr int kBosses = 10;

template <std::size_t N>
bool is_one_of(const std::string& text, const std::array<std::string_view, N>& list) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Works for a const record and a mutable one alike.
template <class Record>
auto& boss_flag(Record& r, int k) {
    const std::array<decltype(&r.boss_1), kBosses> flags = {
        &r.boss_1, &r.boss_2, &r.boss_3, &r.boss_4, &r.boss_5,
        &r.boss_6, &r.boss_7, &r.boss_8, &r.boss_9, &r.boss_10};
    // Bosses count from 1 and the array from 0, so k must be 1 to 10.
    return *flags[static_cast<std::size_t>(k - 1)];
}

// Numbers battles by their place in the log, not by their key, and stops after `count` of them.
void append_battles(const BattleLog& battle_log, int64_t count, Rows& rows) {
    int64_t number = 0;
    for (const auto& [key, lines] : battle_log) {
        if (++number > count) {
            break;
        }
        for (std::string& row : battle_rows(number, lines)) {
            rows.battles.push_back(std::move(row));
        }
    }
}

}  // namespace

std::string countdown_text(int64_t t, bool active) {
    if (t <= 0 || !active) {
        return "00m:00s";
    }
    char text[48];
    // The clock hands over its value before the tick, hence t - 1: 61 reads 01m:00s and 60 reads
    // 00m:59s.
    std::snprintf(text, sizeof text, "%02lldm:%02llds", static_cast<long long>((t - 1) / 60),
                  static_cast<long long>((t - 1) % 60));
    return text;
}

std::string log_row_text(int64_t minute, const ExpeditionEvent& event) {
    std::string row = std::to_string(minute) + ": ";
    if (const auto* text = std::get_if<std::string>(&event)) {
        return row + *text;
    }
    const auto& finds = std::get<std::vector<ItemFind>>(event);
    return row + (finds.empty() ? "You found something but it has no use."
                                : "You found something useful.");
}

std::vector<std::string> battle_rows(int64_t number, const std::vector<std::string>& lines) {
    std::vector<std::string> rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines) {
        // A heading becomes "2:  Weak Monster:" for battle 2.
        rows.push_back(is_one_of(line, kBattleHeadings) ? std::to_string(number) + ":  " + line
                                                        : "    " + line);
    }
    return rows;
}

Rows complete_rows(const PlayerData& record) {
    Rows rows;
    for (const auto& [minute, event] : record.expedition_log) {
        rows.log.push_back(log_row_text(minute, event));
    }
    append_battles(record.battle_log, static_cast<int64_t>(record.battle_log.size()), rows);
    return rows;
}

Rows rows_at(const PlayerData& record, int64_t t) {
    if (t <= 0) {
        return complete_rows(record);
    }
    Rows rows;
    // With actual_time_left 600 and t 479, 121 seconds have passed, which gives 2 minutes and so
    // the first two log entries. A t above actual_time_left reveals nothing.
    const int64_t minutes = (record.actual_time_left - t) / 60;
    int64_t battles = 0;
    int64_t shown = 0;
    for (const auto& [minute, event] : record.expedition_log) {
        if (shown++ >= minutes) {
            break;
        }
        rows.log.push_back(log_row_text(minute, event));
        const auto* text = std::get_if<std::string>(&event);
        // Each outcome line revealed so far releases one battle, so a fight's details never appear
        // before its result.
        battles += (text && is_one_of(*text, kBattleOutcomes)) ? 1 : 0;
    }
    append_battles(record.battle_log, battles, rows);
    return rows;
}

PotionBonuses potion_bonuses(const ItemStorage& backpack) {
    PotionBonuses b;
    for (const auto& [name, item] : backpack) {
        const auto* potion = std::get_if<Potion>(&item);
        if (!potion) {
            continue;
        }
        // Three potions of effect 5 raise the attribute by 15.
        const int64_t raise = potion->effect_power * potion->quantity;
        if (name == "Health Potion") {
            b.health += raise;
        } else if (name == "Endurance Potion") {
            b.endurance += raise;
        } else if (name == "Power Potion") {
            b.power += raise;
        } else if (name == "Luck Potion") {
            b.luck += raise;
        }
    }
    return b;
}

void clean_battle_log(BattleLog& battle_log) {
    BattleLog kept;
    int64_t number = 0;
    for (const auto& [key, lines] : battle_log) {
        kept.append_new(++number, lines);
        // The first line alone marks the loss. The lost battle is copied before the break, so it
        // stays as the last one.
        if (!lines.empty() && lines.front() == kDefeatHeading) {
            break;
        }
    }
    battle_log = std::move(kept);
}

void release_unpaid_key_items(PlayerData& r) {
    if (r.rewarded) {
        return;
    }
    int k = 1;
    for (const auto& [key, entry] : KeyItem::key_item_data()) {
        if (r.expected_items.contains(key)) {
            boss_flag(r, k) = false;
        }
        // Counts every catalogue entry, matched or not, because the k-th entry belongs to boss k;
        // reordering the catalogue would clear the wrong flags.
        ++k;
    }
}

int artifact_hint(const PlayerData& r) {
    for (int k = 1; k <= 9; ++k) {
        // Only exact multiples of 6 up to 54 give a hint: 18 points to boss 3 while its flag is
        // unset, 20 gives 0.
        if (r.longest_expedition == 6 * k && !boss_flag(r, k)) {
            return k;
        }
    }
    return 0;
}

std::vector<bool> owned_key_items(const PlayerData& r) {
    std::vector<bool> owned;
    for (const auto& [key, entry] : KeyItem::key_item_data()) {
        // The inventory is looked up by the entry's name, whereas expected_items is looked up by
        // the catalogue key.
        owned.push_back(r.inventory.contains(entry.name));
    }
    return owned;
}

const std::vector<std::string>& starting_lines() {
    // Built once on the first call, so the returned reference stays valid between calls.
    static const std::vector<std::string> lines = {
        "Packing potions...",
        "Sharpening blades...",
        "Praying for critical hits...",
        "Checking the gear twice...",
        "Reading the map upside down...",
        "Limbering up...",
        "Five more minutes of sleep...",
        "Loading the backpack...",
        "Tightening the boot laces...",
        "Polishing the lucky clover...",
        "Saying goodbye to the camp...",
        "Counting the gold, just in case...",
        "Stretching the sword arm...",
        "Folding the map properly...",
        "Feeding the campfire one last log...",
    };
    return lines;
}

}  // namespace gleam::expedition
