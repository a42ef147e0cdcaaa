#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/numberize.h"
#include "game/data/stat.h"

namespace gleam {

struct PlayerData;

// What one stat panel shows, decided from the record alone.
struct StatPanelLook {
    int64_t level = 1;
    double bar_value = 10.0;  // ten times the level, out of a bar maximum of 600
    bool lock_visible = false;
    bool experience_button_visible = true;
    bool experience_button_enabled = true;
    bool experience_price_visible = true;
    bool insight_button_visible = false;
    std::string experience_price_text;  // filled whenever its price label is shown
    std::string insight_price_text;
    int64_t offered_price = 0;  // the price on show, 0 at the top
    // The wallet cannot pay the price that is offered right now; the price is then dimmed, but
    // the button stays pressable.
    bool price_out_of_reach = false;
};

inline constexpr double kLevelBarMaximum = 600.0;
inline constexpr int kPriceIconSize = 125;

// The top level wins over a closed gate (level 60 closes one too), a closed gate over the plain
// experience offer.
StatPanelLook stat_panel_look(const PlayerData& record, Stat stat);

// One centred line: the currency's picture, " : ", then the abbreviated price (50.00, 1.50K).
std::string price_label_text(std::string_view currency_picture, int64_t price,
                             NumberNotation notation = NumberNotation::suffixes);

// "Health", "Endurance" ...: the stat's name as the panel titles it, and the prefix of its nodes.
std::string stat_title(Stat stat);
// The picture beside the stat's title.
std::string_view stat_icon_picture(Stat stat);
bool is_attribute(Stat stat);

inline constexpr std::string_view kExperienceIcon = "CURRENCY_XP_ICON";
inline constexpr std::string_view kInsightIcon = "CURRENCY_INSIGHT_ICON";

}  // namespace gleam
