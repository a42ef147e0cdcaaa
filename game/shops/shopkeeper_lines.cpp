/*
 * Finds the words a shopkeeper says, as views of text held in the shopkeeper table or in the
 * constants here. Callers name a kind of line, a greeting by index or an architect's reason by
 * number, and indexes out of range fall back to a valid line.
 */
#include "game/shops/shopkeeper_lines.h"

#include <algorithm>
#include <array>

namespace gleam {
namespace {

// The position is the id that `architect_error_line` takes, so reordering these changes what each
// number says.
constexpr std::array<std::string_view, 6> kArchitectErrors{
    "One project at a time! Let me finish the current build first.",
    "Your POWER is too low for this tier. Train first, then we build.",
    "That rock would laugh at your tool. Upgrade your PICKAXE first.",
    "That dummy would laugh at your blade. Upgrade your SWORD first.",
    "We're short of WOOD. I can't frame a wall with wishes.",
    "We're short of STONE. Foundations first, partner.",
};
constexpr std::string_view kArchitectBusy = "I'm busy with ongoing projects. Come back later.";

const ShopkeeperVoice& voice(NPCS npc) {
    return shopkeeper(npc).voice;
}

}  // namespace

std::string_view shopkeeper_line(NPCS npc, ShopLine line) {
    const ShopkeeperVoice& v = voice(npc);
    switch (line) {
        case ShopLine::locked_greeting:
            return v.locked_greeting;
        case ShopLine::not_enough_gold:
            return v.not_enough_gold;
        case ShopLine::successful_purchase:
            return v.successful_purchase;
        case ShopLine::shop_built:
            return v.shop_built;
        case ShopLine::not_enough_resources:
            return v.not_enough_resources;
        case ShopLine::need_key_item:
            return v.need_key_item;
        case ShopLine::no_stock:
            return v.no_stock;
        case ShopLine::first_restriction_removed:
            return v.first_restriction_removed;
        case ShopLine::second_restriction_removed:
            // Leaves the switch for the final return, so the function returns a line on every
            // path.
            break;
    }
    return v.second_restriction_removed;
}

std::string_view greeting(NPCS npc, size_t choice) {
    // Clamped to the last index: a choice of 7 becomes min(7, 2) = 2.
    return voice(npc).greetings[std::min(choice, kGreetingsPerShopkeeper - 1)];
}

size_t greeting_choice(double u) {
    // The cuts belong to the upper side: 0.333 gives 1 and 0.667 gives 2.
    if (u < 0.333) {
        return 0;
    }
    return u < 0.667 ? 1 : 2;
}

std::string_view architect_error_line(int64_t id) {
    // Tested while still signed, since -1 cast to size_t would become a huge index.
    if (id < 0 || id >= static_cast<int64_t>(kArchitectErrors.size())) {
        return kArchitectBusy;
    }
    return kArchitectErrors[static_cast<size_t>(id)];
}

}  // namespace gleam
