#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/shops/shopkeepers.h"

namespace gleam {

// The kinds of line a shopkeeper says after a press, beside its greetings.
enum class ShopLine {
    locked_greeting,
    not_enough_gold,
    successful_purchase,
    shop_built,
    not_enough_resources,
    need_key_item,
    no_stock,
    first_restriction_removed,
    second_restriction_removed,
};

// The shopkeeper's line of that kind, or empty when it has none (only the blacksmith asks for
// key items, only the merchant runs out of stock ...).
std::string_view shopkeeper_line(NPCS npc, ShopLine line);
// One of the shopkeeper's three greetings; `choice` past the last reads the last.
std::string_view greeting(NPCS npc, size_t choice);
// Which greeting a uniform draw in [0, 1) picks: thirds, cut at 0.333 and 0.667.
size_t greeting_choice(double u);
// Why the architect will not build: 0 one project at a time, 1 power, 2 pickaxe, 3 sword,
// 4 wood, 5 stone; any other number says the architect is busy.
std::string_view architect_error_line(int64_t id);

}  // namespace gleam
