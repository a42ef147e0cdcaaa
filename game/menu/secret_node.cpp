/*
 * Builds the hidden note that lists the secret reward and reports the press of its close button.
 * The constructor lays out text and button from fixed rectangles, _ready adds the button's
 * textures, and setup stores the callback the press runs. The panel itself pays nothing and does
 * not hide itself: showing it, paying the reward and closing it are left to its owner and that
 * callback.
 */
#include "game/menu/secret_node.h"

#include "engine/ui/builders.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_button.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/menu/menu_layout.h"

namespace gleam {

namespace {

constexpr Rect2 kSecretRect{{90.0, 480.0}, {900.0, 820.0}};
constexpr Vec2 kCloseSize{132.0, 144.0};

// The amounts are typed in by hand and must change together with pay_secret_reward: 53954 * 8 =
// 431632 experience, 6562 * 8 = 52496 insight and 36100 gold.
constexpr std::string_view kSecretText =
    "[center][font_size=64]You found it![/font_size]\n"
    "[i]Behind the community board, under a loose plank, someone left a bundle for the "
    "curious.[/i]\n\n"
    "[img=56]CURRENCY_XP_ICON[/img] 431632   [img=56]CURRENCY_INSIGHT_ICON[/img] 52496   "
    "[img=56]CURRENCY_GOLD_ICON[/img] 36100\n"
    "[img=56]WOOD_ICON[/img] [img=56]STONE_ICON[/img] [img=56]GLEAMORE_SHARD_ICON[/img] "
    "[img=56]GLEAMORE_CHUNK_ICON[/img] [img=56]HEALTH_POTION_ICON[/img] "
    "[img=56]ENDURANCE_POTION_ICON[/img] [img=56]POWER_POTION_ICON[/img] "
    "[img=56]LUCK_POTION_ICON[/img]\n\n"
    "Close this note to take it with you.[/center]";

}  // namespace

SecretNode::SecretNode() : Panel("SecretNode") {
    set_rect(kSecretRect);
    style().fill = pal::with_alpha(pal::UI_PANEL_DARK, 0.97f);
    style().border = pal::GOLD;
    style().highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.4f);
    style().border_width = 8.0;

    auto* panel = add_group(*this, "SecretPanel", {{0.0, 0.0}, size()});
    auto* text = panel->make_child<RichTextLabel>("SecretLabel");
    // Leaves the button's height free below the text: 820 - 80 - 144 = 596 high, so the text ends
    // at y 636, 12 above the button's top.
    text->set_rect({{40.0, 40.0}, {size().x - 80.0, size().y - 80.0 - kCloseSize.y}});
    text->set_font_size(38);
    text->set_color(pal::WHITE);
    text->set_text(std::string(kSecretText));

    close_button_ = panel->make_child<TextureButton>("SecretCloseButton");
    close_button_->close_on_escape();
    close_button_->set_ignore_texture_size(true);
    // Centred and 28 above the bottom edge: x = (900 - 132) / 2 = 384, y = 820 - 144 - 28 = 648.
    close_button_->set_rect(
        {{(size().x - kCloseSize.x) / 2.0, size().y - kCloseSize.y - 28.0}, kCloseSize});
    // The callback is looked up at each press, so setup may come after construction; the check
    // matters because calling an empty std::function throws.
    close_button_->pressed.connect(this, [this] {
        if (on_close_pressed_) {
            on_close_pressed_();
        }
    });
    hide();
}

void SecretNode::_ready() {
    close_button_->set_texture_normal(world().image("X_30_BUTTON_DEFAULT"));
    close_button_->set_texture_pressed(world().image("X_30_BUTTON_PRESSED"));
}

void SecretNode::setup(std::function<void()> on_close_pressed) {
    on_close_pressed_ = std::move(on_close_pressed);
}

}  // namespace gleam
