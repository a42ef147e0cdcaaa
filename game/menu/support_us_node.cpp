/*
 * Builds the support panel: a message with a centred row of link buttons under it. The constructor
 * makes everything and leaves the panel hidden, update_menu_texts fills in the message, and
 * show_store_buttons_for narrows the store links to the player's platform.
 */
#include "game/menu/support_us_node.h"

#include <string>

#include "engine/ui/box_container.h"
#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text_label.h"
#include "game/art/palette.h"
#include "game/menu/help_pages.h"
#include "game/menu/link_button.h"
#include "game/menu/menu_layout.h"
#include "game/menu/menu_panel_frame.h"

namespace gleam {

namespace {

constexpr Rect2 kMessageRect{{36.0, 80.0}, {1008.0, 360.0}};
constexpr Rect2 kLinksRect{{36.0, 452.0}, {1008.0, 96.0}};
// The three buttons and two gaps need 290 + 290 + 370 + 2 * 20 = 990, which fits the row's width
// of 1008.
constexpr Vec2 kStoreLinkSize{290.0, 96.0};
constexpr Vec2 kDonationLinkSize{370.0, 96.0};

}  // namespace

SupportUsNode::SupportUsNode() : Panel("SupportUsNode") {
    dress_as_menu_panel(*this, menu_layout::kLowerArea, "Support Us");
    // The size is read after the panel has been dressed, so the group takes the size the panel has
    // by then; keep this order.
    auto* panel = add_group(*this, "SupportUsPanel", {{0.0, 0.0}, size()});

    message_ = panel->make_child<RichTextLabel>("MessageLabel");
    message_->set_rect(kMessageRect);
    message_->set_font_size(32);
    message_->set_color(pal::WHITE);

    auto* links = panel->make_child<HBoxContainer>("LinksRow");
    links->set_rect(kLinksRect);
    links->set_separation(20.0);
    links->set_alignment(BoxContainer::Align::Center);
    links->set_stretch_across(false);
    android_ = add_link_button(*links, "AndroidButton", "Google Play", WebLink::android_store,
                               {{}, kStoreLinkSize});
    ios_ =
        add_link_button(*links, "iOSButton", "App Store", WebLink::ios_store, {{}, kStoreLinkSize});
    add_link_button(*links, "BuyMeACoffeeButton", "Buy Me A Coffee", WebLink::donation,
                    {{}, kDonationLinkSize});
    hide();
}

// The constructor leaves the message empty, so this has to run before the panel has anything to
// say.
void SupportUsNode::update_menu_texts() {
    message_->set_text(std::string(support_message()));
}

// The name must match exactly, capitals included. Nothing in this class shows the App Store button
// again once it is hidden.
void SupportUsNode::show_store_buttons_for(std::string_view os_name) {
    if (os_name == "Android" || os_name == "Windows") {
        android_->show();
        ios_->hide();
    }
}

}  // namespace gleam
