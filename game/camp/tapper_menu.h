#pragma once

#include <cstdint>
#include <memory>

#include "game/camp/camp_mode_scenes.h"
#include "game/camp/camp_shop_scenes.h"
#include "game/core/screen.h"

namespace gleam {

class Label;
class TapManager;
class TextureButton;

// The Camp screen: the status bar with its title and navigation buttons, and exactly one tapping
// scene, the camp tapper or a challenge run. It holds the camp's currency mode.
class TapperMenu : public Screen {
  public:
    enum class MODE { ACTIVE, ENDLESS };
    enum class CURRENCY_TYPE { GOLD = 0, EXP = 1 };

    static constexpr double kChallengeSlide = 604.0;
    static constexpr double kQuitSlide = 484.0;

    TapperMenu();
    ~TapperMenu() override;
    std::string_view type_name() const override { return "TapperMenu"; }

    bool offers_expedition_complete_attention() const override { return true; }
    void expedition_complete_attention() override;

    void master_save();
    void toggleAreYouSurePanel();
    void toggle_top_nav_buttons(bool is_disabled = false, bool is_normal_mode = false);
    void toggleMode();
    void resetDefaultTappingScene();
    void setChallengeButtonDisabled(bool disabled = false);
    void modePanelCheckup();
    void test() {}
    void _on_menu_screen_button_pressed();
    void _on_expedition_button_pressed();

    CampModeScenes scenes;
    CampShopScenes shops;
    MODE mode = MODE::ACTIVE;
    Node* modePanel = nullptr;
    Node* activeModeScene = nullptr;
    int64_t num_key_items = 0;

    // The hosted tapper, or null during a run.
    TapManager* tapper() const;
    // The tapper's mode; during a run, the one the run was started from.
    CURRENCY_TYPE currency_type() const;

  protected:
    void _ready() override;

  private:
    void build_status_panel();
    void build_tapper();
    bool panel_open() const;
    bool scene_alive() const;

    Label* title_ = nullptr;
    TextureButton* home_button_ = nullptr;
    TextureButton* challenge_button_ = nullptr;
    TextureButton* expedition_button_ = nullptr;
    TextureButton* quit_button_ = nullptr;
    std::weak_ptr<void> panel_life_;
    std::weak_ptr<void> scene_life_;
    bool run_in_gold_ = true;
};

}  // namespace gleam
