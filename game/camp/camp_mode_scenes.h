#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/ui/control.h"
#include "game/camp/tapping_scene.h"

namespace gleam {

class BaseButton;
class MasterNode;
class TapManager;
class TapperMenu;
struct PlayerData;

// What the Camp hands a confirmation panel (the challenge offer, or quitting a run).
struct ModePanelSetup {
    BaseButton* challenge_button = nullptr;  // disabled while the panel is open
    std::function<void()> yes;
    double slide_distance = 0.0;
    bool is_challenge = true;
    PlayerData* record = nullptr;
    bool gold = true;  // which loot table to show
    int64_t num_key_items = 0;
    // Called with (false, is_challenge) when the panel slides out.
    std::function<void(bool, bool)> toggle_top_nav_buttons;
};

class ModeConfirmationPanel : public Control {
  public:
    using Control::Control;
    virtual void setUp(const ModePanelSetup& setup) = 0;
};

struct ChallengeRunSetup {
    TapperMenu* host = nullptr;
    MasterNode* root = nullptr;
    int64_t run_time = 0;
    int64_t level_limit = 0;
    std::function<void()> time_up;
};

// A timed challenge run hosted by the Camp in place of the tapper.
class ChallengeRun : public TappingScene {
  public:
    using TappingScene::TappingScene;
    virtual void setUp(const ChallengeRunSetup& setup) = 0;
    Signal<> timeIsUp;
};

// The scenes that other parts of the game lend the Camp, by role. The game's screen list fills
// them in; a Camp without the challenge scenes offers no challenge.
struct CampModeScenes {
    std::function<std::unique_ptr<ModeConfirmationPanel>()> challengeModePanel;
    std::function<std::unique_ptr<ModeConfirmationPanel>()> areYouSurePanel;
    std::function<std::unique_ptr<ChallengeRun>()> activeExpeditionManager;
};

}  // namespace gleam
