/*
 * Builds one tool's buying page and fills it from a player record. The constructor makes the
 * controls and keeps pointers to those that change later, _enter_tree gives them their pictures,
 * and the update methods write names, prices and previews. Lock, tool picture and bounce are set
 * apart from these, by show_level. No press is connected here: the buttons are handed out through
 * accessors, and the caller refreshes the page after a purchase.
 */
#include "game/shops/tool_buy_panel.h"

#include "engine/canvas/animation_player.h"
#include "engine/canvas/sprite.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_button.h"

#include "engine/world/world.h"
#include "game/shops/blacksmith_labels.h"
#include "game/shops/shop_layout.h"

namespace gleam {
namespace {

constexpr Rect2 kLevelRow{{0.0, 0.0}, {1000.0, 230.0}};
constexpr Rect2 kLevelButton{{30.0, 19.0}, {176.0, 192.0}};
constexpr double kIconScale = 1.5;
// In the level button's own coordinates: 104 + 72 = 176 puts it flush with the right edge, 8 above
// the bottom.
constexpr Rect2 kLock{{104.0, 112.0}, {72.0, 72.0}};
constexpr Rect2 kLevelName{{250.0, 22.0}, {720.0, 80.0}};
constexpr Rect2 kLevelCost{{250.0, 112.0}, {720.0, 96.0}};
// The boost rows fill this exactly: the third starts at 2 x 130 = 260 and ends at 260 + 120 = 380.
// The group itself ends at 240 + 380 = 620, the panel's height.
constexpr Rect2 kTop{{0.0, 240.0}, {1000.0, 380.0}};
constexpr double kRowHeight = 120.0;
constexpr double kRowStep = 130.0;

struct RowNames {
    const char* row;
    const char* name;
    const char* button;
    const char* cost;
    const char* preview;
};
// The order must follow ToolBoost's values: build_boost_rows fills rows_ by position, while
// boost_button and update_boost_row look it up by the enum's value.
constexpr std::array<RowNames, 3> kRowNames{{
    {"AutoTapRow", "AutoTapLabel", "AutoTapButton", "AutoTapCost", "Label"},
    {"ComboFillRow", "ComboFillName", "ComboFillButton", "ComboFillCost", "Label2"},
    {"ComboMultiplierRow", "ComboMultiplierName", "ComboMultiplierButton", "ComboMultiplierCost",
     "Label3"},
}};
constexpr std::array<ToolBoost, 3> kBoosts{ToolBoost::auto_tap, ToolBoost::combo_ease,
                                           ToolBoost::combo_boost};

}  // namespace

ToolBuyPanel::ToolBuyPanel(Tool tool)
    : Group(tool == Tool::pickaxe ? "BlacksmithPickaxeBuyPanel" : "BlacksmithSwordBuyPanel"),
      tool_(tool) {
    set_size(kSize);
    build_level_row();
    build_boost_rows();
}

void ToolBuyPanel::build_level_row() {
    Panel* row = add_backdrop(*this, "UpgradeRowTapBoost", kLevelRow, shop_layout::row_style());
    level_button_ =
        row->make_child<TextureButton>(tool_ == Tool::pickaxe ? "UpgradeButton" : "TextureButton");
    level_button_->set_rect(kLevelButton);
    level_button_->set_ignore_texture_size(true);
    icon_ = level_button_->make_child<Sprite2D>("ToolIcon");
    // Half the button's size, lifted by 6: (88, 90) in the button's coordinates.
    icon_->set_position({kLevelButton.size.x * 0.5, kLevelButton.size.y * 0.5 - 6.0});
    icon_->set_scale({kIconScale, kIconScale});
    grow_ = icon_->make_child<AnimationPlayer>("AnimationPlayer");
    Sprite2D* icon = icon_;
    Animation grow;
    grow.name = "GrowAndShrink";
    grow.length = 0.4;
    // The scale goes from 1.5 to 1.875 and back to 1.5. The last key falls on the animation's
    // length, so a finished bounce leaves the icon at its resting size; change both together.
    grow.track(
        [icon](double s) {
            icon->set_scale({s, s});
        },
        {{0.0, kIconScale}, {0.15, kIconScale * 1.25}, {0.4, kIconScale}});
    grow_->add_animation(std::move(grow));
    lock_ = add_picture(*level_button_, "LockSprite", kLock);
    // Stays hidden until show_level is told the tool is locked.
    lock_->hide();

    level_name_ = add_label(*row, "Name", "", kLevelName,
                            {.size = 46, .color = pal::GOLD_LIGHT, .bold = true});
    level_cost_ = add_rich_text(*row, "Cost", kLevelCost, 46);
}

void ToolBuyPanel::build_boost_rows() {
    Control* top = add_group(*this, "ShopPanelTop", kTop);
    for (size_t i = 0; i < kRowNames.size(); ++i) {
        const RowNames& names = kRowNames[i];
        Panel* row = add_backdrop(*top, names.row,
                                  {{0.0, kRowStep * static_cast<double>(i)}, {kSize.x, kRowHeight}},
                                  shop_layout::row_style());
        BoostRow& r = rows_[i];
        r.name = add_label(*row, names.name, "", {{24.0, 8.0}, {600.0, 56.0}},
                           {.size = 38, .bold = true});
        r.preview = add_label(*row, names.preview, "", {{24.0, 62.0}, {600.0, 50.0}},
                              {.size = 34, .color = pal::ORE_LIGHT});
        r.button = row->make_child<Button>(names.button);
        r.button->set_rect({{640.0, 12.0}, {336.0, 96.0}});
        r.button->style() = shop_layout::price_button_style();
        // A child of the button and as large as it, so the price is laid out over the whole button
        // face.
        r.cost = add_rich_text(*r.button, names.cost, {{0.0, 0.0}, {336.0, 96.0}}, 38);
    }
}

void ToolBuyPanel::_enter_tree() {
    level_button_->set_texture_normal(world().image("TOOL_SLOT_DEFAULT"));
    level_button_->set_texture_pressed(world().image("TOOL_SLOT_PRESSED"));
    icon_->set_texture(world().image(tool_ == Tool::pickaxe ? "PICKAXE_SHEET" : "SWORD_SHEET"));
    // One row of MAX_UPGRADE_NUM frames; show_level picks among them through tool_frame.
    icon_->set_frames(static_cast<int>(MAX_UPGRADE_NUM), 1);
    lock_->set_texture(world().image("LOCK_ICON"));
}

BaseButton* ToolBuyPanel::boost_button(ToolBoost boost) const {
    return rows_[static_cast<size_t>(boost)].button;
}

// Touches the texts only; a change of level also needs show_level for the picture and the button's
// state.
void ToolBuyPanel::update_level_row(const PlayerData& record) {
    int64_t level = tool_level(record, tool_);
    level_name_->set_text(tool_level_name(tool_, level));
    level_cost_->set_text(tool_level_cost_text(level, number_notation_of(record)));
}

void ToolBuyPanel::update_boost_row(const PlayerData& record, ToolBoost boost) {
    int64_t level = boost_level(record, tool_, boost);
    BoostRow& r = rows_[static_cast<size_t>(boost)];
    r.name->set_text(boost_name(boost, level));
    r.cost->set_text(boost_cost_text(level, number_notation_of(record)));
    r.preview->set_text(boost_preview(boost, level));
}

void ToolBuyPanel::update_all(const PlayerData& record) {
    update_level_row(record);
    for (ToolBoost boost : kBoosts) {
        update_boost_row(record, boost);
    }
}

// The lock is only a picture here: the button is disabled by the level alone, once it reaches
// MAX_UPGRADE_NUM. Pass upgraded as true just after a purchase, or a plain refresh will bounce the
// icon too.
void ToolBuyPanel::show_level(int64_t level, bool locked, bool upgraded) {
    lock_->set_visible(locked);
    level_button_->set_disabled(level >= MAX_UPGRADE_NUM);
    icon_->set_frame(tool_frame(level));
    if (upgraded) {
        grow_->play("GrowAndShrink");
    }
}

}  // namespace gleam
