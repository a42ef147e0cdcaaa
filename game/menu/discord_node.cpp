/*
 * Lays out a panel with an invitation, two link buttons, and a hint and a hidden button that other
 * code switches on. The constructor builds the nodes and leaves the panel, the hint and the button
 * hidden; _ready then gives the button its picture. A press on it goes to the callback stored by
 * setup.
 */
#include "game/menu/discord_node.h"

#include "engine/ui/box_container.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_button.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/menu/link_button.h"
#include "game/menu/menu_layout.h"
#include "game/menu/menu_panel_frame.h"

namespace gleam {

namespace {

constexpr std::string_view kInvitation =
    "[center]Come and meet the other adventurers on our [i]Discord[/i] server: ask questions, "
    "share your best expeditions and hear first about what comes next.\n"
    "Our [i]YouTube[/i] channel shows the game in motion.[/center]";

constexpr Rect2 kInvitationRect{{36.0, 84.0}, {1008.0, 200.0}};
constexpr Rect2 kLinksRect{{36.0, 300.0}, {1008.0, 96.0}};
// Two of these and the gap of 32 take 872 of the row's 1008.
constexpr Vec2 kLinkSize{420.0, 96.0};
// Ends at x 936, short of the button at 980, so the two do not overlap.
constexpr Rect2 kSecretMessageRect{{36.0, 412.0}, {900.0, 120.0}};
constexpr Rect2 kSecretButtonRect{{980.0, 480.0}, {64.0, 64.0}};

}  // namespace

DiscordNode::DiscordNode() : Panel("DiscordNode") {
    dress_as_menu_panel(*this, menu_layout::kLowerArea, "Community");
    auto* panel = add_group(*this, "DiscordPanel", {{0.0, 0.0}, size()});

    auto* invitation = panel->make_child<RichTextLabel>("InvitationLabel");
    invitation->set_rect(kInvitationRect);
    invitation->set_font_size(34);
    invitation->set_color(pal::WHITE);
    invitation->set_text(std::string(kInvitation));

    auto* links = panel->make_child<HBoxContainer>("LinksRow");
    links->set_rect(kLinksRect);
    links->set_separation(32.0);
    links->set_alignment(BoxContainer::Align::Center);
    links->set_stretch_across(false);
    add_link_button(*links, "DiscordLinkButton", "Join our Discord", WebLink::community,
                    {{}, kLinkSize});
    add_link_button(*links, "YouTubeButton", "Watch on YouTube", WebLink::video_channel,
                    {{}, kLinkSize});

    secret_message_ = panel->make_child<Label>("SecretMsgLabel",
                                               "Something glimmers at the top of the screen...");
    secret_message_->set_rect(kSecretMessageRect);
    secret_message_->set_font_size(34);
    secret_message_->set_italic(true);
    secret_message_->set_color(pal::GOLD_LIGHT);
    secret_message_->set_align(HAlign::Center);
    secret_message_->hide();

    secret_button_ = panel->make_child<TextureButton>("SecretButton");
    secret_button_->set_rect(kSecretButtonRect);
    secret_button_->set_ignore_texture_size(true);
    secret_button_->pressed.connect(this, [this] {
        // The callback is read at press time, so setup can follow construction. Until then a press
        // does nothing, where calling an empty std::function would throw.
        if (on_secret_pressed_) {
            on_secret_pressed_();
        }
    });
    secret_button_->hide();
    hide();
}

// The image comes from world(), so it is fetched here and not in the constructor.
void DiscordNode::_ready() {
    // A dim shard, easy to take for a speck of the frame.
    secret_button_->set_texture_normal(world().image("GLEAMORE_SHARD_ICON"));
    secret_button_->set_modulate({1.0f, 1.0f, 1.0f, 0.45f});
}

// A second call replaces the earlier callback.
void DiscordNode::setup(std::function<void()> on_secret_pressed) {
    on_secret_pressed_ = std::move(on_secret_pressed);
}

// Nothing in this class hides the button again, so one reveal lasts.
void DiscordNode::reveal_secret_button() {
    secret_button_->show();
}

// Independent of the button: showing the hint leaves the button as it is.
void DiscordNode::show_secret_message() {
    secret_message_->show();
}

void DiscordNode::hide_secret_message() {
    secret_message_->hide();
}

}  // namespace gleam
