/*
 * Works out a run's numbers from plain arguments, with no state of its own; only
 * `pay_finished_run` and `pay_boss_loot` change anything, namely the record passed in. The stage
 * links the levels: `level_setup` returns it raised on a boss level, and that value goes in as
 * `stage_before` for the next level. `target_look` expects the stage from before that raise.
 */
#include "game/challenge/challenge_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/core/formulas.h"
#include "game/core/item_names.h"
#include "game/data/player_data.h"

namespace gleam::challenge_rules {

// Level 1 at stage 0 gives 105 + 140 = 245. Level 10 raises the stage to 1: (405 + 280) * 1.7 =
// 1164.5, less the offset of 280, plus 105, cut to 989.
LevelSetup level_setup(int64_t level, int64_t stage_before) {
    LevelSetup setup;
    setup.is_boss = level % kLevelsPerStage == 0;
    setup.stage = stage_before + (setup.is_boss ? 1 : 0);
    // Whole division: levels 10 to 19 all take off 280. The offset is subtracted after the boss
    // factor, so it is not scaled by it.
    auto offset = static_cast<double>((level / kLevelsPerStage) * 280);
    auto hp = static_cast<double>((level - 1) * 45 + (setup.stage + 1) * 140);
    if (setup.is_boss) {
        hp *= 1.7;
    }
    setup.hit_points = static_cast<int64_t>(105.0 + std::abs(hp - offset));
    return setup;
}

// At stage 0, level 10 gives boss 1; level 11, at stage 1, gives tier 2. `reset` has no effect on
// a boss level.
TargetLook target_look(int64_t level, int64_t stage, bool gold, bool reset) {
    TargetLook look;
    if (level % kLevelsPerStage == 0) {
        std::string k = std::to_string(stage + 1);
        look.boss = true;
        look.tier = stage + 1;
        look.target = gold ? "Gleamore_boss_t" + k : "Dummy_boss_" + k;
        look.explosion = gold ? "gleamoreExplosion_t" + k : "DummyBossExplosion_" + k;
        look.icon = gold ? "BOSS_GLEAMORE_ICON_" + k : "BOSS_DUMMY_ICON_BAR_" + k;
        look.picture = (gold ? "GLEAMORE_BOSS_" : "DUMMY_BOSS_") + k;
        return look;
    }
    look.tier = stage == 0 || reset ? 1 : stage + 1;
    std::string n = std::to_string(look.tier);
    look.target = (gold ? "Gleamore_t" : "Dummy_t") + n;
    look.explosion = (gold ? "gleamoreExplosion_t" : "DummyExplosion_t") + n;
    look.icon = (gold ? "GLEAMORE_SHARD_ICON_" : "DUMMY_ICON_") + n;
    look.picture = (gold ? "CHALLENGE_ROCK_" : "CHALLENGE_DUMMY_") + n;
    return look;
}

// Level 91 at stage 9 gives tier 10, which fails here.
bool look_exists(const TargetLook& look) {
    return look.tier >= 1 && look.tier <= kBosses;
}

ToolFactors tool_factors(const PlayerData& record, bool gold) {
    ToolFactors f;
    f.tool_level = gold ? record.pickaxe_level : record.sword_level;
    f.tap_multiplier = get_tap_multiplier(f.tool_level);
    f.reward_multiplier = get_reward_multiplier(f.tool_level);
    f.combo_multiplier =
        get_combo_fill_multiplier(gold ? record.pickaxe_combo_ease : record.sword_combo_ease);
    f.combo_boost =
        get_combo_reward_multiplier(gold ? record.pickaxe_combo_boost : record.sword_combo_boost);
    // Derived from the reward multiplier and not from the tool level, so that has to be set first.
    f.critical_chance = get_critical_chance(f.reward_multiplier);
    return f;
}

// The fraction is dropped: multiplier 1 and power 3 give 5 * 1.21 = 6.05, so 6.
int64_t tap_damage(double tap_multiplier, int64_t power) {
    return static_cast<int64_t>(5.0 * tap_multiplier * (1.0 + static_cast<double>(power) * 0.07));
}

// A draw of 1.5 at stage 2 with both factors at 1 gives 1.5 * 2.7 = 4.05, paid as 4.
double break_reward(double u, double reward_multiplier, double combo_bonus, int64_t stage) {
    return std::round(u * reward_multiplier * combo_bonus *
                      (1.0 + static_cast<double>(stage) * 0.85));
}

// The lower limit decides: with a level limit of 95 the run still ends at 91.
bool limit_reached(int64_t level, int64_t level_limit) {
    return level >= level_limit || level >= CURRENT_LIMIT;
}

// Minutes don't roll over into hours: 125 gives "02:05" and 6000 gives "100:00".
std::string format_time_label(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

int64_t run_time_shown(int64_t total_time, int64_t time_left, bool limit_reached) {
    return limit_reached ? total_time - time_left : total_time;
}

// Equalling the saved best is not a new best, and a new best goes before a reached limit.
SummaryView summary_view(int64_t score, int64_t saved_highscore, bool limit_reached) {
    if (score > saved_highscore) {
        return SummaryView::NewBest;
    }
    return limit_reached ? SummaryView::LimitReached : SummaryView::Best;
}

std::string summary_regular_text(int64_t score, int64_t saved_highscore, bool limit_reached) {
    switch (summary_view(score, saved_highscore, limit_reached)) {
        case SummaryView::NewBest:
            return {};
        case SummaryView::LimitReached:
            // Seen only when level 91 had been reached before; the first time counts as a new best
            // and returns empty text.
            return score >= CURRENT_LIMIT ? "CONGRATULATIONS!" : "Level limit reached";
        case SummaryView::Best:
            break;
    }
    return "Best: " + std::to_string(saved_highscore);
}

// Records only ever rise, and `active_tapper_highscore` is shared by both modes. Once this has
// run, the score no longer beats the saved one, so a summary needs the highscore read beforehand.
void pay_finished_run(PlayerData& record, bool gold, double earned, int64_t level_reached) {
    if (gold) {
        record.gold += earned;
        record.total_gold += earned;
        record.highest_floor_gold = std::max(record.highest_floor_gold, level_reached);
    } else {
        record.experience += earned;
        record.total_experience += earned;
        record.highest_floor_exp = std::max(record.highest_floor_exp, level_reached);
    }
    record.active_tapper_highscore = std::max(record.active_tapper_highscore, level_reached);
}

namespace {

// The loot of boss `boss` in the mode's table, or null when it has none.
const std::vector<ChallengeLoot>* boss_loot(const ChallengeLootTable& table, bool gold,
                                            int64_t boss) {
    // The table is keyed by mode name, then boss number. The returned pointer refers into it and
    // lasts no longer than the table.
    auto mode = table.find(std::string(gold ? item_names::gleamore : item_names::building));
    if (mode == table.end()) {
        return nullptr;
    }
    auto batch = mode->second.find(boss);
    return batch == mode->second.end() ? nullptr : &batch->second;
}

// Chunks and stone share the middle column, slabs take the last, and any other type falls into the
// first.
size_t loot_column(const ChallengeLoot& loot) {
    if (loot.type == item_names::t_chunk || loot.type == item_names::stone) {
        return 1;
    }
    return loot.type == item_names::t_slab ? 2 : 0;
}

}  // namespace

// Keeps no note of what was paid, so a second call for the same boss pays again.
void pay_boss_loot(PlayerData& record, const ChallengeLootTable& table, bool gold, int64_t boss) {
    const std::vector<ChallengeLoot>* batch = boss_loot(table, gold, boss);
    if (!batch) {
        return;
    }
    for (const ChallengeLoot& loot : *batch) {
        if (gold) {
            record.add_gleamore_to_inventory(loot.type, loot.size, loot.qty, loot.name, true);
        } else {
            record.add_building_material_to_inventory(loot.type, loot.qty, loot.name, true);
        }
    }
}

int64_t highest_stage_cleared(const PlayerData& record, bool gold) {
    // Whole division: floor 9 gives 0 and floor 29 gives 2.
    return (gold ? record.highest_floor_gold : record.highest_floor_exp) / kLevelsPerStage;
}

LootColumns loot_columns(const ChallengeLootTable& table, bool gold, int64_t stage_cleared) {
    LootColumns columns;
    // Building loot fills two columns; the third stays an empty string.
    size_t used = gold ? 3 : 2;
    for (int64_t boss = 1; boss <= kBosses; ++boss) {
        std::array<std::string, 3> row{"?", "?", "?"};
        // With 2 stages cleared, bosses 1 and 2 show amounts and 3 to 9 show "?". A cleared boss
        // without an entry also keeps its "?".
        const std::vector<ChallengeLoot>* batch =
            boss <= stage_cleared ? boss_loot(table, gold, boss) : nullptr;
        if (batch) {
            row = {"0", "0", "0"};
            for (const ChallengeLoot& loot : *batch) {
                row[loot_column(loot)] = std::to_string(loot.qty);
            }
        }
        // Each used column gets a line for every boss, so the rows stay level when the columns
        // stand side by side.
        for (size_t c = 0; c < used; ++c) {
            columns[c] += row[c] + "\n";
        }
    }
    return columns;
}

}  // namespace gleam::challenge_rules
