#pragma once

#include "engine/ui/panel.h"
#include "game/data/stat.h"

namespace gleam {

class Button;
class Label;
class ProgressBar;
class RichTextLabel;
class TextureRect;
struct StatPanelLook;

// One stat of the hero: its title, level, level bar, the experience and insight price buttons
// and the lock of a closed gate. It holds no state: `show` repaints it from a look.
class StatPanel : public Panel {
  public:
    static constexpr Vec2 kSize{518.0, 196.0};

    explicit StatPanel(Stat stat);
    std::string_view type_name() const override { return "StatPanel"; }

    Stat stat() const { return stat_; }
    void show_look(const StatPanelLook& look);

    Label* level_label() const { return level_label_; }
    ProgressBar* level_bar() const { return level_bar_; }
    Button* experience_button() const { return experience_button_; }
    Button* insight_button() const { return insight_button_; }
    RichTextLabel* experience_price_label() const { return experience_price_label_; }
    RichTextLabel* insight_price_label() const { return insight_price_label_; }
    TextureRect* lock_icon() const { return lock_icon_; }
    // The stat's title, picture and level: a press there tells what the stat does.
    Button* info_button() const { return info_button_; }

  protected:
    void _enter_tree() override;

  private:
    Button* add_price_button(const std::string& name, const std::string& label_name,
                             RichTextLabel** label);

    Stat stat_;
    Label* level_label_ = nullptr;
    ProgressBar* level_bar_ = nullptr;
    Button* experience_button_ = nullptr;
    Button* insight_button_ = nullptr;
    RichTextLabel* experience_price_label_ = nullptr;
    RichTextLabel* insight_price_label_ = nullptr;
    TextureRect* lock_icon_ = nullptr;
    TextureRect* stat_icon_ = nullptr;
    Button* info_button_ = nullptr;
};

}  // namespace gleam
