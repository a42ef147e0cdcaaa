#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/ui/panel.h"
#include "game/core/numberize.h"

namespace gleam {

class AnimationPlayer;
class RichTextLabel;
struct PlayerData;

// The bar along the bottom of the canvas that shows the three currencies, or, in a challenge run,
// the level, the time left and the taps. The screen that spawned it drives it and frees it.
class WalletPanel : public Panel {
  public:
    // Where the bar sits on the 1080 x 1920 canvas; screens keep their own controls clear of it.
    static constexpr Rect2 kBarRect{{0.0, 1730.0}, {1080.0, 190.0}};
    // The tint of the currency the camp is earning.
    static constexpr Color kHighlight{1.0f, 1.0f, 0.45f, 1.0f};

    WalletPanel();
    std::string_view type_name() const override { return "WalletPanel"; }

    // The camp's per-second auto-gain range: the unit ("G" or "Xp") and its two ends.
    struct AutoRange {
        std::string kind;
        double low = 0.0;
        double high = 0.0;
    };

    void update_all_labels(const PlayerData& record);
    void update_exp(double amount);
    void update_gold(double amount);
    void update_auto_exp_range(const AutoRange& range, bool is_gold = false);
    void change_gold_color(Color color = kHighlight);
    void change_exp_color(Color color = kHighlight);
    void update_stage(int64_t level = 1);
    // Shows `text` as given: the caller owns the time format.
    void update_time(const std::string& text = "");
    void update_taps(int64_t taps = 0);
    void midPulse();

    RichTextLabel* LeftLabel = nullptr;
    RichTextLabel* MidLabel = nullptr;
    RichTextLabel* RightLabel = nullptr;
    RichTextLabel* RightLabel_C2 = nullptr;
    RichTextLabel* LeftLabel_CM = nullptr;
    RichTextLabel* MidLabel_CM = nullptr;
    RichTextLabel* RightLabel_CM = nullptr;
    AnimationPlayer* animation_player = nullptr;

    void layout(TextCache& text) override;

  protected:
    void _enter_tree() override;

  private:
    NumberNotation notation() const;
    RichTextLabel* add_slot_label(const char* name, int slot, bool shown);
    void add_mid_pulse();
    void fit_to_slot(RichTextLabel& label, TextCache& text);

    // The text each label was last fitted for: fitting measures only when a text changes.
    std::unordered_map<const RichTextLabel*, std::string> fitted_;
};

}  // namespace gleam
