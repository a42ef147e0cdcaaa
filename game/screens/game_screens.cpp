/*
 * Joins the separate parts of the game into one list of screen builders. It also passes in what a
 * screen borrows from other parts: the stat effects for the main menu, and the challenge and shop
 * scenes for the Camp.
 */
#include "game/screens/game_screens.h"

#include <memory>

#include "game/camp/tapper_menu.h"
#include "game/challenge/challenge_scenes.h"
#include "game/expedition/expedition_menu.h"
#include "game/menu/main_menu.h"
#include "game/screens/stat_effects.h"
#include "game/shops/camp_shop_factory.h"

namespace gleam {

CampModeScenes camp_mode_scenes() {
    return challenge_mode_scenes();
}

ScreenRegistry game_screens() {
    ScreenRegistry registry;
    // The builders capture nothing, so they stay valid after the registry has been returned by
    // value.
    registry.add(ScreenId::main_menu, [] {
        auto menu = std::make_unique<MainMenu>();
        menu->stat_effects = stat_effects;
        return menu;
    });
    registry.add(ScreenId::camp, [] {
        return std::make_unique<TapperMenu>(camp_mode_scenes(), camp_shop_scenes());
    });
    registry.add(ScreenId::expedition, [] { return std::make_unique<ExpeditionMenu>(); });
    return registry;
}

}  // namespace gleam
