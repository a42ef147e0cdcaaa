#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math.h"
#include "game/art/palette.h"
#include "game/camp/camp_mode_scenes.h"
#include "game/camp/combo.h"
#include "game/camp/combo_bar.h"
#include "game/challenge/challenge_rules.h"

namespace gleam {

class ChallengeCountdown;
class Label;
class ProgressBar;
class SummaryPanel;
class TapBreakable;
class TextureRect;
class Timer;
class WalletPanel;
struct PlayerData;

// A timed challenge run in place of the camp tapper: targets stand one after another, a level
// each, with a boss every tenth level whose loot is paid at once. The run ends when the time is
// up or a level limit is reached; then it pays what it earned and shows its summary. A run freed
// before its end pays nothing of its currency.
class ActiveExpeditionManager : public ChallengeRun {
  public:
    // Where the run's own space starts on the canvas: targets rest 500 below it, as in the camp.
    static constexpr Vec2 kOrigin{0.0, 420.0};
    static constexpr Vec2 kTargetSpawn{540.0, 0.0};

    ActiveExpeditionManager();
    ~ActiveExpeditionManager() override;
    std::string_view type_name() const override { return "ActiveExpeditionManager"; }

    void setUp(const ChallengeRunSetup& setup) override;

    void setUpRewardNumber();
    void setupTierForBreakable(bool reset = false);
    void spawn_target();
    void reward_resources();
    void countdownFinished();
    void _on_timer_timeout();
    // One press that no control consumed.
    void tap();

    TapperMenu* host = nullptr;
    int64_t total_time = 120;
    int64_t timer = 120;
    int64_t levelLimit = 9;
    int64_t CURRENT_LIMIT = challenge_rules::CURRENT_LIMIT;
    bool limitReached = false;
    bool in_caves = true;
    std::string type = "gold";
    int64_t levelCounter = 1;
    int64_t stage = 0;
    bool is_boss = false;
    int64_t taps_until_reward = 0;
    double reward_count = 0.0;
    int64_t total_taps = 0;
    double experienceToAdd = 0.0;
    double experienceCounter = 0.0;
    bool expedition_is_active = true;
    double tap_multiplier = 1.0;
    double reward_multiplier = 1.0;
    double combo_multiplier = 1.0;
    double CRITICAL_CHANCE = 1.0;
    // What the last tap's break would pay the combo: a tenth more than the camp while lit.
    double combo_bonus = 1.0;
    WalletPanel* wallet = nullptr;
    TapBreakable* tapper_target = nullptr;
    std::string explosion_string = "gleamoreExplosion_t1";

    const challenge_rules::TargetLook& look() const { return look_; }
    const Combo& combo() const { return combo_; }
    // For tests: put the combo bar at a value, as a burst of taps would.
    void set_combo_value(double v);
    ProgressBar* reward_bar() const { return reward_bar_; }
    Label* combo_label() const { return combo_view_.label(); }
    ChallengeCountdown* countdown() const { return countdown_; }
    // The summary once the run has ended, or null.
    SummaryPanel* summary() const { return summary_; }

  protected:
    void _enter_tree() override;
    void _ready() override;
    void _exit_tree() override;
    void _process(double delta) override;
    void _unhandled_input(const InputEvent& event) override;

  private:
    PlayerData& record() const;
    void build_layout();
    void build_combo_bar();
    void break_target();
    void show_pop_up(double reward);
    WalletPanel* live_wallet() const;

    std::function<void()> time_up_;
    challenge_rules::TargetLook look_;
    Combo combo_{challenge_rules::kComboRates};
    int64_t tool_level_ = 1;
    std::weak_ptr<void> wallet_life_;

    Timer* timer_node_ = nullptr;
    ChallengeCountdown* countdown_ = nullptr;
    Label* boss_banner_ = nullptr;
    ProgressBar* reward_bar_ = nullptr;
    TextureRect* reward_icon_ = nullptr;
    ComboBar combo_view_{{pal::GOLD_LIGHT, pal::WHITE}};
    SummaryPanel* summary_ = nullptr;
};

}  // namespace gleam
