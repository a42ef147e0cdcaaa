#pragma once

#include <array>

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/shops/blacksmith_rules.h"

namespace gleam {

class AnimationPlayer;
class BaseButton;
class Button;
class Label;
class RichTextLabel;
class Sprite2D;
class TextureButton;
class TextureRect;
struct PlayerData;

// One tool's page at the blacksmith: the level row with the tool's picture as its button, and
// the three boost rows with their prices and previews.
class ToolBuyPanel : public Group {
  public:
    static constexpr Vec2 kSize{1000.0, 620.0};

    explicit ToolBuyPanel(Tool tool);
    std::string_view type_name() const override { return "ToolBuyPanel"; }

    Tool tool() const { return tool_; }
    void update_level_row(const PlayerData& record);
    void update_boost_row(const PlayerData& record, ToolBoost boost);
    void update_all(const PlayerData& record);
    // The level view: the lock over the button, the button's rest at the top, the picture of
    // the tool at its level, and a little bounce after a purchase.
    void show_level(int64_t level, bool locked, bool upgraded);

    TextureButton* level_button() const { return level_button_; }
    BaseButton* boost_button(ToolBoost boost) const;
    Sprite2D* tool_icon() const { return icon_; }
    TextureRect* lock_sprite() const { return lock_; }

  protected:
    void _enter_tree() override;

  private:
    struct BoostRow {
        Label* name = nullptr;
        Button* button = nullptr;
        RichTextLabel* cost = nullptr;
        Label* preview = nullptr;
    };
    void build_level_row();
    void build_boost_rows();

    Tool tool_;
    TextureButton* level_button_ = nullptr;
    Sprite2D* icon_ = nullptr;
    AnimationPlayer* grow_ = nullptr;
    TextureRect* lock_ = nullptr;
    Label* level_name_ = nullptr;
    RichTextLabel* level_cost_ = nullptr;
    std::array<BoostRow, 3> rows_{};
};

}  // namespace gleam
