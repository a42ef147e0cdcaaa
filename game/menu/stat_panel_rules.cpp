/*
 * Turns a player record into what a stat panel shows, and supplies the texts and picture names
 * that go with a stat. stat_panel_look picks one of three cases, top level, closed gate or plain
 * experience offer, and has price_label_text write the price for the latter two. It changes
 * nothing in the record, so it can be called again after any change.
 */
#include "game/menu/stat_panel_rules.h"

#include "game/core/numberize.h"
#include "game/data/player_data.h"

namespace gleam {

// The look starts from its defaults, which describe an open experience offer, and each branch sets
// just what differs. At the top level the offered price stays 0 and the price does not count as
// out of reach.
StatPanelLook stat_panel_look(const PlayerData& record, Stat stat) {
    StatPanelLook look;
    look.level = record.level(stat);
    look.bar_value = 10.0 * static_cast<double>(look.level);
    if (look.level >= PlayerData::max_level) {
        look.experience_button_enabled = false;
        look.experience_price_visible = false;
    } else if (record.gate(stat)) {
        look.lock_visible = true;
        look.experience_button_visible = false;
        look.experience_price_visible = false;
        look.insight_button_visible = true;
        look.offered_price = record.insight_price(stat);
        look.insight_price_text =
            price_label_text(kInsightIcon, look.offered_price, number_notation_of(record));
        look.price_out_of_reach = record.insight < record.insight_price(stat);
    } else {
        look.offered_price = record.experience_price(stat);
        look.experience_price_text =
            price_label_text(kExperienceIcon, look.offered_price, number_notation_of(record));
        // A balance equal to the price is enough: 50 against a price of 50 is in reach, 49 is not.
        look.price_out_of_reach =
            record.experience < static_cast<double>(record.experience_price(stat));
    }
    return look;
}

// A price of 1500 with the experience picture and suffixes gives
// "[center][img=125]CURRENCY_XP_ICON[/img] : 1.50K[/center]".
std::string price_label_text(std::string_view currency_picture, int64_t price,
                             NumberNotation notation) {
    return "[center][img=" + std::to_string(kPriceIconSize) + "]" + std::string(currency_picture) +
           "[/img] : " + numberize(static_cast<double>(price), notation) + "[/center]";
}

std::string stat_title(Stat stat) {
    std::string title(stat_name(stat));
    if (!title.empty()) {
        // Shifts a lowercase ASCII letter to its capital, 'h' to 'H'. It holds only for names that
        // start with a to z.
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
    }
    return title;
}

std::string_view stat_icon_picture(Stat stat) {
    switch (stat) {
        case Stat::health:
            return "HEART_ICON";
        case Stat::endurance:
            return "ENDURANCE_ICON";
        case Stat::power:
            return "POWER_ICON";
        case Stat::luck:
            return "LUCK_ICON";
        case Stat::avarice:
            return "AVARICE_ICON";
        case Stat::awareness:
            return "AWARENESS_ICON";
        case Stat::collector:
            return "COLLECTOR_ICON";
        case Stat::perception:
            return "PERCEPTION_ICON";
    }
    return "NO_ICON";
}

// The true cases are listed by name, so a newly added stat does not count as an attribute until it
// is named here.
bool is_attribute(Stat stat) {
    return stat == Stat::health || stat == Stat::endurance || stat == Stat::power ||
           stat == Stat::luck;
}

}  // namespace gleam
