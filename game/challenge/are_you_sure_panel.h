#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/camp/camp_mode_scenes.h"

namespace gleam {

class BaseButton;
class Control;
class LootTable;
class Sprite2D;
struct PlayerData;

// The Camp's yes-or-no panel in its two uses: the challenge offer (its time and level limits and
// the boss loot) and the question whether to quit a run. It slides in from above and, on the
// first answer, slides away and frees itself; only yes carries out the Camp's action, behind a
// fade. Every answer counts once: the first one disables all of them.
class AreYouSurePanel : public ModeConfirmationPanel {
  public:
    static constexpr double kSlideTime = 0.5;
    // Where the panels stand before they slide in by the Camp's distance.
    static constexpr double kChallengeStartY = 300.0 - 604.0;
    static constexpr double kQuitStartY = 640.0 - 484.0;

    explicit AreYouSurePanel(bool challenge);
    std::string_view type_name() const override { return "AreYouSurePanel"; }

    void setUp(const ModePanelSetup& setup) override;
    void slideOut(bool shouldCustomAct);

    void _on_loot_table_btn_pressed();
    void _on_close_button_pressed();
    void _on_button_pressed();
    void _on_yes_btn_pressed();
    void _on_no_btn_pressed();

    Vec2 startPoint;
    std::function<void()> customCallable = [] {};
    BaseButton* parentButton = nullptr;
    double slideout = 0.0;
    bool isChallengeMode = false;
    PlayerData* pd = nullptr;
    int64_t num_key_items = 0;
    bool has_loot_setup = false;
    bool is_gold_currency = true;
    std::function<void(bool, bool)> button_toggle_callable = [](bool, bool) {};

    bool answered() const { return answered_; }

  protected:
    void _enter_tree() override;
    void _ready() override;

  private:
    void build_challenge();
    void build_quit();
    void setUpChallengePanel();
    void slide_to(double y, double alpha, std::function<void()> done);

    bool answered_ = false;
    uint64_t slide_generation_ = 0;
    std::vector<BaseButton*> answers_;
    Control* details_ = nullptr;
    LootTable* loot_ = nullptr;
    Sprite2D* key_items_ = nullptr;
};

}  // namespace gleam
