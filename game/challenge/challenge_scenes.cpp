/*
 * Fills the camp host's scene set with factories that make a new object at each call;
 * AreYouSurePanel serves as both the offer (true) and the quit question (false).
 */
#include "game/challenge/challenge_scenes.h"

#include "game/challenge/active_expedition_manager.h"
#include "game/challenge/are_you_sure_panel.h"

namespace gleam {

CampModeScenes challenge_mode_scenes() {
    CampModeScenes scenes;
    scenes.challengeModePanel = [] { return std::make_unique<AreYouSurePanel>(true); };
    scenes.areYouSurePanel = [] { return std::make_unique<AreYouSurePanel>(false); };
    scenes.activeExpeditionManager = [] { return std::make_unique<ActiveExpeditionManager>(); };
    return scenes;
}

}  // namespace gleam
