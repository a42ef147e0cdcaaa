#include "game/shops/shopkeepers.h"

namespace gleam {

std::string_view shopkeeper_title(NPCS npc) {
    switch (npc) {
        case NPCS::BLACKSMITH:
            return "Blacksmith";
        case NPCS::WIZARD:
            return "Wizard";
        case NPCS::MERCHANT:
            return "Merchant";
        case NPCS::ALCHEMIST:
            return "Alchemist";
        case NPCS::ARCHITECT:
            break;
    }
    return "Architect";
}

std::string_view shopkeeper_portrait(NPCS npc) {
    switch (npc) {
        case NPCS::BLACKSMITH:
            return "CHARACTER_BLACKSMITH_SPRITE_32x32";
        case NPCS::WIZARD:
            return "CHARACTER_WIZARD_SPRITE_32x32";
        case NPCS::MERCHANT:
            return "CHARACTER_MERCHANT_SPRITE_32x32";
        case NPCS::ALCHEMIST:
            return "CHARACTER_ALCHEMIST_SPRITE_32x32";
        case NPCS::ARCHITECT:
            break;
    }
    return "CHARACTER_ARCHITECT_SPRITE_32x32";
}

}  // namespace gleam
