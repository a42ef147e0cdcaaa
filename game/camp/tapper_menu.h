#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "game/camp/camp_mode_scenes.h"
#include "game/camp/camp_shop_scenes.h"
#include "game/core/screen.h"

namespace gleam {

class Label;
class TapManager;
class TextureButton;

// The Camp screen: the status bar with its title and navigation buttons, and exactly one tapping
// scene, the camp tapper or a challenge run. It holds the camp's currency mode. The scenes it
// hosts (the challenge's and the shop's) are lent to it by whoever builds it.
class TapperMenu : public Screen {
  public:
    enum class MODE { ACTIVE, ENDLESS };
    enum class CURRENCY_TYPE { GOLD = 0, EXP = 1 };

    static constexpr double kChallengeSlide = 604.0;
    static constexpr double kQuitSlide = 484.0;

    TapperMenu(CampModeScenes scenes, CampShopScenes shops);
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

    // ACTIVE while the tapper is hosted, ENDLESS during a run.
    MODE mode() const { return mode_; }
    // The last confirmation panel opened; it may have freed itself since.
    Node* modePanel() const { return modePanel_; }
    // The hosted tapping scene, or null between two of them.
    Node* activeModeScene() const;
    // The player's key items as the run counts them, from entry on.
    int64_t num_key_items() const { return num_key_items_; }
    // The shop the tapper's Shop button opens.
    const CampShopScenes& shops() const { return shops_; }

    // For tests: scenes lent from now on in place of the ones the Camp was built with; an unset
    // field keeps its own.
    struct StandIns {
        std::optional<CampModeScenes> scenes = std::nullopt;
        std::optional<CampShopScenes> shops = std::nullopt;
    };
    void stand_in(StandIns stand_ins);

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

    CampModeScenes scenes_;
    CampShopScenes shops_;
    MODE mode_ = MODE::ACTIVE;
    Node* modePanel_ = nullptr;
    Node* activeModeScene_ = nullptr;
    int64_t num_key_items_ = 0;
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
