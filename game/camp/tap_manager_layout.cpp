// The tapper's controls, placed on the 1080 x 1920 canvas and converted into its own space.
#include "engine/canvas/animation_player.h"
#include "engine/canvas/particles.h"
#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/press_area.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/picture_button.h"
#include "game/camp/camp_layout.h"
#include "game/camp/combo_flame.h"
#include "game/camp/power_up_manager.h"
#include "game/camp/tap_manager.h"

namespace gleam {
namespace {

constexpr Rect2 kRewardBar{{190.0, 236.0}, {700.0, 64.0}};
constexpr Rect2 kComboFill{{150.0, 1150.0}, {780.0, 110.0}};
constexpr Rect2 kPowerUps{{950.0, 420.0}, {110.0, 600.0}};
constexpr double kButtonRowY = 1318.0;
constexpr Rect2 kCurrencyPanel{{170.0, 1540.0}, {740.0, 170.0}};

Rect2 in_scene(Rect2 screen) {
    return {screen.position - TapManager::kOrigin, screen.size};
}

// Captions sit with the buttons, above the scenery they label.
Label* caption(Node& parent, const std::string& name, const std::string& text, Rect2 at, int size) {
    auto* label = add_label(parent, name, text, at, {.size = size, .align = HAlign::Center});
    label->set_z_index(camp_layout::kButtonsZ);
    return label;
}

// The button row's captions stand on the scenery, whose fields are light: a dark plate keeps
// white text readable on every background.
Label* plated_caption(Node& parent, const std::string& name, const std::string& text, Rect2 at,
                      int size) {
    auto* plate = parent.make_child<ColorRect>(name + "Plate", Color{0.07f, 0.05f, 0.1f, 0.8f});
    plate->set_rect({at.position + Vec2{16.0, 2.0}, at.size - Vec2{32.0, 0.0}});
    plate->set_z_index(camp_layout::kButtonsZ);
    return caption(parent, name, text, at, size);
}

}  // namespace

void TapManager::build_layout() {
    build_reward_bar();
    combo_view_.build(*this, in_scene(kComboFill));
    pup_manager_ = make_child<PowerUpManager>();
    pup_manager_->set_rect(in_scene(kPowerUps));
    build_buttons();
    build_covers();
}

void TapManager::build_reward_bar() {
    reward_bar_ = make_child<ProgressBar>("RewardProgressBar");
    reward_bar_->set_rect(in_scene(kRewardBar));
    reward_bar_->set_colors({0.1f, 0.06f, 0.12f, 0.92f}, {0.93f, 0.27f, 0.3f, 1.0f});
    reward_icon_ =
        add_picture(*reward_bar_, "icon", {{-118.0, -16.0}, {96.0, 96.0}}, nullptr, Stretch::Scale);
    qty_label_ = caption(*reward_bar_, "QtyLabel", "0x", {{710.0, -8.0}, {170.0, 80.0}}, 52);
    qty_label_->set_color({1.0f, 0.88f, 0.4f, 1.0f});
    qty_label_->hide();
}

TextureButton* TapManager::add_face_button(Node& parent, const std::string& name,
                                           const std::string& face, Vec2 screen_at,
                                           const std::string& text) {
    Vec2 origin = dynamic_cast<Control*>(&parent) == this ? kOrigin : Vec2{};
    TextureButton* b =
        add_picture_button(parent, name, face, {screen_at - origin, camp_layout::kFaceSize});
    b->set_z_index(camp_layout::kButtonsZ);
    if (!text.empty()) {
        plated_caption(parent, name + "Caption", text,
                       {screen_at - origin + Vec2{-40.0, camp_layout::kFaceSize.y + 2.0},
                        {camp_layout::kFaceSize.x + 80.0, 50.0}},
                       36);
    }
    return b;
}

void TapManager::build_buttons() {
    const double step = kCanvasWidth / 4.0;
    auto column = [step](int i) {
        return Vec2{step * (i + 0.5) - camp_layout::kFaceSize.x / 2.0, kButtonRowY};
    };
    add_face_button(*this, "ShopsButton", "SHOP_BUTTON", column(0), "Shop")
        ->pressed.connect(this, [this] { _on_shop_button_pressed(); });
    add_face_button(*this, "InventoryButton", "CHEST_BUTTON", column(1), "Storage")
        ->pressed.connect(this, [this] { _on_inventory_button_pressed(); });
    auto_button_ = add_face_button(*this, "AutoClickerButton", "AUTO_TAP_BUTTON", column(2), "");
    auto_button_->pressed.connect(this, [this] { _on_toggle_auto_gain_pressed(); });
    auto_caption_ =
        plated_caption(*this, "AutoClickerButtonCaption", "",
                       {column(2) - kOrigin + Vec2{-40.0, camp_layout::kFaceSize.y + 2.0},
                        {camp_layout::kFaceSize.x + 80.0, 50.0}},
                       36);
    refresh_auto_caption();
    add_face_button(*this, "GrindButton", "GRIND_BUTTON", column(3), "Grind")
        ->pressed.connect(this, [this] { _on_grind_button_pressed(); });

    // The panel takes presses between and on its (disabled) buttons, so they are never taps.
    auto* panel = make_child<Panel>("CurrencyPanel");
    panel->set_rect(in_scene(kCurrencyPanel));
    panel->set_z_index(camp_layout::kButtonsZ);
    const double half = kCurrencyPanel.size.x / 2.0;
    const double top = (kCurrencyPanel.size.y - camp_layout::kFaceSize.y) / 2.0;
    gold_glow_ = panel->make_child<ColorRect>("GoldGlow", Color{1.0f, 0.85f, 0.3f, 0.28f});
    gold_glow_->set_rect({{10.0, 10.0}, {half - 20.0, kCurrencyPanel.size.y - 20.0}});
    xp_glow_ = panel->make_child<ColorRect>("XpGlow", Color{0.55f, 0.85f, 1.0f, 0.28f});
    xp_glow_->set_rect({{half + 10.0, 10.0}, {half - 20.0, kCurrencyPanel.size.y - 20.0}});
    // Each half is drawn as one button, so a press anywhere on it switches, not only on its icon.
    auto half_area = [&](const std::string& name, double x) {
        auto* area = panel->make_child<PressArea>(name);
        area->set_rect({{x, 0.0}, {half, kCurrencyPanel.size.y}});
        return area;
    };
    PressArea* gold_half = half_area("GoldHalf", 0.0);
    gold_button_ = add_face_button(*gold_half, "GoldButton", "GOLD_MODE_BUTTON", {30.0, top}, "");
    gold_button_->pressed.connect(this, [this] { _on_toggle_gold_button_pressed(); });
    gold_half->set_button(gold_button_);
    PressArea* xp_half = half_area("XpHalf", half);
    xp_button_ = add_face_button(*xp_half, "XpToggleButton", "XP_MODE_BUTTON", {30.0, top}, "");
    xp_button_->pressed.connect(this, [this] { _on_toggle_exp_button_pressed(); });
    xp_half->set_button(xp_button_);
    // The chosen mode's button is disabled only so it cannot be chosen again: it shows pressed in,
    // at full colour, not greyed out as if it were unavailable.
    gold_button_->set_texture_disabled(world().image("GOLD_MODE_BUTTON_PRESSED"));
    xp_button_->set_texture_disabled(world().image("XP_MODE_BUTTON_PRESSED"));
    caption(*panel, "GoldCaption", "Gold", {{170.0, 0.0}, {half - 180.0, kCurrencyPanel.size.y}},
            44);
    caption(*panel, "XpCaption", "Exp",
            {{half + 170.0, 0.0}, {half - 180.0, kCurrencyPanel.size.y}}, 44);
}

void TapManager::build_covers() {
    for (auto [name, at] :
         {std::pair{"CmDisabledButton", camp_layout::kChallengeButtonAt},
          std::pair{"HomeDisabledButton", camp_layout::kHomeButtonAt},
          std::pair{"ExpeditionDisabledButton", camp_layout::kExpeditionButtonAt}}) {
        auto* cover = make_child<ColorRect>(name, Color{0.05f, 0.04f, 0.08f, 0.6f});
        cover->set_rect({at - kOrigin, camp_layout::kFaceSize});
        cover->set_mouse_filter(MouseFilter::Stop);
        // Over the host's buttons, which lie as high.
        cover->set_z_index(camp_layout::kButtonsZ);
        cover->hide();
    }
}

void TapManager::refresh_auto_caption() {
    // The layout is built before the visit starts, with the auto-tapper on.
    const bool on = !session_ || session_->autoToggled();
    auto_caption_->set_text(on ? "Auto: On" : "Auto: Off");
    // Off is white like the other captions (grey vanished on the fields' light stripes); On stays
    // green. Both rely on the captions' dark shadow where the ground is light.
    auto_caption_->set_color(on ? Color{0.6f, 1.0f, 0.6f, 1.0f} : Color{1.0f, 1.0f, 1.0f, 1.0f});
    auto_button_->set_modulate(on ? Color{1.0f, 1.0f, 1.0f, 1.0f}
                                  : Color{0.55f, 0.55f, 0.6f, 1.0f});
}

void TapManager::highlight_mode() {
    bool gold = gold_mode();
    gold_glow_->set_visible(gold);
    xp_glow_->set_visible(!gold);
}

}  // namespace gleam
