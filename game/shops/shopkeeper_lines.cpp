#include "game/shops/shopkeeper_lines.h"

#include <algorithm>
#include <array>

namespace gleam {
namespace {

struct Voice {
    std::array<std::string_view, kGreetingsPerShopkeeper> greetings;
    std::string_view locked_greeting;
    std::string_view not_enough_gold;
    std::string_view successful_purchase;
    std::string_view shop_built;
    std::string_view not_enough_resources;
    std::string_view need_key_item;
    std::string_view no_stock;
    std::string_view first_restriction_removed;
    std::string_view second_restriction_removed;
};

// In the order of the identifiers: blacksmith, wizard, merchant, alchemist, architect.
const std::array<Voice, 5> kVoices{{
    {
        {"Hmph. Blades don't forge themselves. What do you want?",
         "Mind the sparks. Speak up, I've a sword on the anvil.",
         "Back again? Good steel takes time. Make it quick."},
        {},
        "No gold, no steel. Come back with a heavier purse.",
        "Fine work, if I say so myself. Now go hit something.",
        {},
        "Gold alone won't do it. This upgrade needs its ore.",
        "You're not strong enough for this steel yet. Bring me the key item first.",
        {},
        "Hmph. Not bad at all. Fine, I'll keep upgrading those weapons of yours.",
        "That's the real thing. You have my utmost respect. Only my finest work from now on.",
    },
    {
        {"Ah, I foresaw you would come... roughly now. Welcome.",
         "The threads of time hum around you today, traveller.",
         "Destiny waits for no one. Except me. Come in, come in."},
        "Alas, my tower is but a dream. Build my shop and the magic shall flow.",
        "Even magic has its price, and your purse falls short of it.",
        "It is done. The stars approve. Farewell, for now.",
        "My tower stands! Time itself thanks you, and so do I.",
        {},
        {},
        {},
        {},
        {},
    },
    {
        {"A customer! Come, friend, have a look at these fine wares!",
         "Welcome, welcome! Everything here is a bargain. Almost.",
         "Fresh stock, fair prices and a smile. Take a look!"},
        "No stall, no sale! Build me a shop and I'll fill it to the roof.",
        "Oh, friend, I'd love to, but gold speaks louder than smiles.",
        "Pleasure doing business! Do come back soon, friend!",
        "A real shop! Friend, you've made an old trader very happy.",
        {},
        {},
        "Sold out, friend! Come back after the next delivery.",
        {},
        {},
    },
    {
        {"Potions or knowledge? I sell the one and give the other away.",
         "Careful, that one fizzes. Are you after potions, or answers?",
         "Ah, a visitor! Come for a brew, or for a little wisdom?"},
        "My lab is a pile of rubble. Build it, and the potions will bubble.",
        "Your purse is lighter than a feather potion. Not enough gold.",
        "Splendid! Don't drink it all at once. Goodbye!",
        "A lab of my own! Thank you. The first potion is on me. Almost.",
        "A potion needs its ingredients. I can't brew from thin air.",
        {},
        {},
        {},
        {},
    },
    {
        {"Bring me wood and stone, and I'll bring you something grander.",
         "Every rock you see could be a bigger rock. Shall we build?",
         "Plans drawn, pencil sharpened. What shall we raise today?"},
        "An architect without an office! Gather wood and stone, and we build mine first.",
        "That won't even cover the nails. You need more gold.",
        "Built to last! Thanks, and mind the scaffolding.",
        "Straight walls, square corners! Thank you, partner.",
        {},
        {},
        {},
        {},
        {},
    },
}};

constexpr std::array<std::string_view, 6> kArchitectErrors{
    "One project at a time! Let me finish the current build first.",
    "Your POWER is too low for this tier. Train first, then we build.",
    "That rock would laugh at your tool. Upgrade your PICKAXE first.",
    "That dummy would laugh at your blade. Upgrade your SWORD first.",
    "We're short of WOOD. I can't frame a wall with wishes.",
    "We're short of STONE. Foundations first, partner.",
};
constexpr std::string_view kArchitectBusy = "I'm busy with ongoing projects. Come back later.";

const Voice& voice(NPCS npc) {
    return kVoices[static_cast<size_t>(npc)];
}

}  // namespace

std::string_view shopkeeper_line(NPCS npc, ShopLine line) {
    const Voice& v = voice(npc);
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
            break;
    }
    return v.second_restriction_removed;
}

std::string_view greeting(NPCS npc, size_t choice) {
    return voice(npc).greetings[std::min(choice, kGreetingsPerShopkeeper - 1)];
}

size_t greeting_choice(double u) {
    if (u < 0.333) {
        return 0;
    }
    return u < 0.667 ? 1 : 2;
}

std::string_view architect_error_line(int64_t id) {
    if (id < 0 || id >= static_cast<int64_t>(kArchitectErrors.size())) {
        return kArchitectBusy;
    }
    return kArchitectErrors[static_cast<size_t>(id)];
}

}  // namespace gleam
