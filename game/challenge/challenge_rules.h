#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/camp/tap_rules.h"
#include "game/core/utils_tables.h"

namespace gleam {
struct PlayerData;
}

// The numbers of a challenge run, kept apart from its screens so that they can be checked alone.
namespace gleam::challenge_rules {

// No run goes past this level, whatever the key items allow.
inline constexpr int64_t CURRENT_LIMIT = 91;
inline constexpr int64_t kLevelsPerStage = 10;
// Bosses and target tiers that have pictures; the tier after the last boss is never fought.
inline constexpr int64_t kBosses = 9;

// The run's combo bar is the camp's, filling faster and draining slower.
inline constexpr double kComboLimit = tap_rules::kComboLimit;
inline constexpr tap_rules::ComboRates kComboRates{100.0, 500.0};
// From this many seconds left the countdown urges the player on.
inline constexpr int64_t kUrgentSeconds = 5;

// What a level is: its hit points, whether a boss guards it, and the bosses reached with it.
struct LevelSetup {
    bool is_boss = false;
    int64_t stage = 0;
    int64_t hit_points = 0;
};

// The hit points of `level` given the bosses reached before it; a boss level raises the stage.
LevelSetup level_setup(int64_t level, int64_t stage_before);

// The scenes and the bar icon of a level's target.
struct TargetLook {
    std::string target;
    std::string explosion;
    std::string icon;
    std::string picture;  // the target's sprite sheet in the art registry
    int64_t tier = 1;     // the target tier, or the boss number on a boss level
    bool boss = false;
};

// The target of `level`: a boss every tenth level (numbered `stage` + 1, as the stage is raised
// after the look is chosen), otherwise tier `stage` + 1, or tier 1 when `reset`.
TargetLook target_look(int64_t level, int64_t stage, bool gold, bool reset = false);
// Only the tiers and bosses 1 to 9 exist; the look after the last boss is never shown.
bool look_exists(const TargetLook& look);

// The tool's factors for a run, from the pickaxe (gold) or the sword (experience).
struct ToolFactors {
    double tap_multiplier = 1.0;
    double reward_multiplier = 1.0;
    double combo_multiplier = 1.0;
    double combo_boost = 1.0;
    double critical_chance = 1.0;
    int64_t tool_level = 1;
};
ToolFactors tool_factors(const PlayerData& record, bool gold);

// Whole damage of one tap before the critical doubling.
int64_t tap_damage(double tap_multiplier, int64_t power);

// Whole reward of a break, `u` being the uniform draw in [1.2, 2.0]; halves round away from zero.
double break_reward(double u, double reward_multiplier, double combo_bonus, int64_t stage);

// A level reached that ends the run.
bool limit_reached(int64_t level, int64_t level_limit);

// "mm:ss".
std::string format_time_label(int64_t seconds);

// The time a summary shows: all of it when it ran out, the time used when a limit ended the run.
int64_t run_time_shown(int64_t total_time, int64_t time_left, bool limit_reached);

// What the summary says, by the first case that holds.
enum class SummaryView { NewBest, LimitReached, Best };
SummaryView summary_view(int64_t score, int64_t saved_highscore, bool limit_reached);
// The text of the regular view; empty for a new best.
std::string summary_regular_text(int64_t score, int64_t saved_highscore, bool limit_reached);

// Pays a finished run into the record, all at once: the currency, its lifetime total and the
// records of the mode.
void pay_finished_run(PlayerData& record, bool gold, double earned, int64_t level_reached);

// Pays boss `boss`'s loot of the mode into the inventory, one toast per item. A boss without an
// entry pays nothing.
void pay_boss_loot(PlayerData& record, const ChallengeLootTable& table, bool gold, int64_t boss);

// The loot view's columns (shard, chunk, slab or wood, stone, and an empty third), one line per
// boss, revealing the bosses up to floor(highest floor / 10) and "?" beyond.
using LootColumns = std::array<std::string, 3>;
int64_t highest_stage_cleared(const PlayerData& record, bool gold);
LootColumns loot_columns(const ChallengeLootTable& table, bool gold, int64_t stage_cleared);

}  // namespace gleam::challenge_rules
