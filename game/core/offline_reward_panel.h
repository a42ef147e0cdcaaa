#pragma once

#include <functional>
#include <memory>

#include "engine/ui/panel.h"
#include "game/core/offline_reward.h"

namespace gleam {

class BaseButton;
class Button;
class MasterNode;

// The away panel: what the time away earned and how. Without a button it pays (start-up,
// focus-in); with the Main Menu's button it only shows the latest time away again.
class OfflineRewardPanel : public Panel {
  public:
    static constexpr double kShownY = 330.0;
    static constexpr double kSlideSeconds = 0.5;

    OfflineRewardPanel();
    std::string_view type_name() const override { return "OfflineRewardPanel"; }

    void change_countdown(double seconds) { countdown = seconds; }
    void setup(MasterNode* root, const TimeAway& away, BaseButton* button = nullptr,
               std::function<void()> callback = {});
    void make_panel_disappear();

    double countdown = 7.0;
    MasterNode* master = nullptr;
    BaseButton* offline_button = nullptr;
    std::function<void()> menu_callable;
    OfflineReward reward;

  protected:
    void _ready() override;

  private:
    void build();
    void fill();

    std::weak_ptr<void> button_life_;
    Button* close_ = nullptr;
    bool leaving_ = false;
};

}  // namespace gleam
