#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace gleam {

struct PlayerData;

// The three levels that shape the reward paid for time away.
enum class OfflineBoost { collection, capacity, time };

enum class WizardRefusal { short_of_gold };

// The level the record holds; a level below 1 (an old or edited save) counts as 1.
int64_t offline_boost_level(const PlayerData& record, OfflineBoost boost);
// 85 + 15 x level^3 gold for the level owned, without a highest level; below 1 as level 1.
int64_t wizard_price(int64_t level);

// "Offline Collection | Level: 1"
std::string offline_boost_name(OfflineBoost boost, int64_t level);
// The effect now and after the next level: "1.0x -> 1.2x", "750.0 -> 1500.0", "1.0H -> 2.0H".
std::string offline_boost_preview(OfflineBoost boost, int64_t level);

std::optional<WizardRefusal> buy_offline_boost(PlayerData& record, OfflineBoost boost);

// The experience share a slider position stands for: whole percent from 0 to 100.
int64_t reward_ratio_from_slider(double value);
// The ratio label: the experience share and its icon, then the gold share and its icon.
std::string reward_ratio_text(int64_t experience_share);

}  // namespace gleam
