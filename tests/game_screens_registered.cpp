#include "game/core/screen_registry.h"
#include "game/screens/game_screens.h"

namespace {

// Every test runs with the game's screens registered, as the game registers them at start.
const bool registered = [] {
    gleam::register_game_screens(gleam::screen_registry());
    return true;
}();

}  // namespace
