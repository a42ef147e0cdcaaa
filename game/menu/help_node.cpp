/*
 * Builds a paged help panel and shows one page at a time. The constructor makes the page groups
 * with their text nodes, fills the two texts that stay fixed and adds the arrows and a page
 * number; _ready sets the pictures, and update_menu_texts fills the other pages. An arrow press
 * moves paging_, and update_page then brings the arrows, the number and the visible page into line
 * with it.
 */
#include "game/menu/help_node.h"

#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/menu/menu_layout.h"
#include "game/menu/menu_panel_frame.h"

namespace gleam {

namespace {

constexpr Rect2 kFrameRect{{24.0, 84.0}, {1032.0, 586.0}};
constexpr Vec2 kArrowSize{110.0, 120.0};
constexpr double kArrowTop = 680.0;
constexpr int kTextSize = 38;

// Indices into both pages_ and help_page_texts(), counted from 0 with the intro first. Moving a
// page also means changing the list in update_menu_texts.
constexpr int kPowerUpPage = 5;
constexpr int kCreditsPage = 8;

}  // namespace

HelpNode::HelpNode() : Panel("HelpNode") {
    dress_as_menu_panel(*this, menu_layout::kUpperArea, "Help");
    auto* frame = make_child<Control>("HowToPlayPanel");
    frame->set_rect(kFrameRect);
    frame->set_mouse_filter(MouseFilter::Pass);
    // The pages come first because the calls to instructions() and add_picture below look into
    // them.
    for (int index = 0; index < HelpPaging::total_pages; ++index) {
        pages_[index] =
            add_page(*frame, index == 0 ? std::string("Intro") : "HtpPage" + std::to_string(index));
    }

    // Pages 3 and 5 say nothing that changes; their texts are part of the layout.
    instructions(3)->set_text(std::string(help_page_texts()[3]));
    instructions(kPowerUpPage)->set_text(std::string(help_page_texts()[kPowerUpPage]));
    // Ends the text at 420, which leaves room for the icon and caption at 440.
    instructions(kPowerUpPage)->set_size({kFrameRect.size.x, 420.0});
    // No image yet; _ready finds the icon by this name and sets it.
    add_picture(*pages_[kPowerUpPage], "PowerUpIcon", {{230.0, 440.0}, {120.0, 120.0}}, nullptr,
                Stretch::Scale);
    add_label(*pages_[kPowerUpPage], "PowerUpLabel", std::string(kPowerUpCaption),
              {{370.0, 440.0}, {500.0, 120.0}},
              {.size = 40, .color = pal::GOLD_LIGHT, .bold = true});

    auto* heading = pages_[kCreditsPage]->make_child<RichTextLabel>("CreatedByLabel");
    heading->set_rect({{0.0, 30.0}, {kFrameRect.size.x, 220.0}});
    heading->set_color(pal::GOLD_LIGHT);
    heading->set_text(std::string(kCreatedByHeading));
    // Starts below the heading, which runs from 30 to 250.
    instructions(kCreditsPage)->set_rect({{0.0, 260.0}, {kFrameRect.size.x, 300.0}});

    last_button_ = frame->make_child<TextureButton>("LastPageButton");
    next_button_ = frame->make_child<TextureButton>("NextPageButton");
    for (TextureButton* arrow : {last_button_, next_button_}) {
        arrow->set_ignore_texture_size(true);
    }
    // The arrows are placed within the frame, so its top comes off: 680 - 84 = 596, 8 below the
    // pages' end at 588.
    const double top = kArrowTop - kFrameRect.position.y;
    last_button_->set_rect({{24.0, top}, kArrowSize});
    next_button_->set_rect({{kFrameRect.size.x - 24.0 - kArrowSize.x, top}, kArrowSize});
    last_button_->pressed.connect(this, [this] { _on_last_page_button_pressed(); });
    next_button_->pressed.connect(this, [this] { _on_next_page_button_pressed(); });

    page_number_ = frame->make_child<Label>("PageNumberLabel");
    page_number_->set_rect({{kFrameRect.size.x / 2.0 - 150.0, top}, {300.0, kArrowSize.y}});
    page_number_->set_font_size(48);
    page_number_->set_bold(true);
    page_number_->set_color(pal::GOLD_LIGHT);
    page_number_->set_align(HAlign::Center);
    // add_page left the pages hidden; this shows the current one, and needs the arrows and the
    // number to exist.
    update_page();
    hide();
}

Control* HelpNode::add_page(Control& frame, const std::string& name) {
    auto* page = add_group(
        frame, name, {{0.0, 0.0}, {kFrameRect.size.x, kArrowTop - kFrameRect.position.y - 8.0}});
    auto* text = page->make_child<RichTextLabel>("InstructionsLabel");
    text->set_rect({{0.0, 0.0}, page->size()});
    text->set_font_size(kTextSize);
    text->set_color(pal::WHITE);
    page->hide();
    return page;
}

void HelpNode::_ready() {
    World& w = world();
    last_button_->set_texture_normal(w.image("ARROW_LEFT_BUTTON_DEFAULT"));
    last_button_->set_texture_pressed(w.image("ARROW_LEFT_BUTTON_PRESSED"));
    next_button_->set_texture_normal(w.image("ARROW_RIGHT_BUTTON_DEFAULT"));
    next_button_->set_texture_pressed(w.image("ARROW_RIGHT_BUTTON_PRESSED"));
    // The lookup's result is used unchecked, so the name must match the one given in the
    // constructor.
    pages_[kPowerUpPage]
        ->find_as<TextureRect>("PowerUpIcon")
        ->set_texture(w.image("POWER_UP_ICON"));
}

// Needs a page that add_page has already made.
RichTextLabel* HelpNode::instructions(int index) const {
    return pages_[index]->find_as<RichTextLabel>("InstructionsLabel");
}

void HelpNode::update_menu_texts() {
    // The two pages left out were filled by the constructor. The listed ones stay blank until this
    // has run.
    for (int index : {0, 1, 2, 4, 6, 7, 8}) {
        instructions(index)->set_text(std::string(help_page_texts()[index]));
    }
    pages_[kPowerUpPage]->find_as<Label>("PowerUpLabel")->set_text(std::string(kPowerUpCaption));
}

void HelpNode::update_page() {
    next_button_->set_disabled(!paging_.can_go_forward());
    last_button_->set_disabled(!paging_.can_go_back());
    page_number_->set_text(paging_.label());
    // One pass both shows and hides, so the page shown before does not stay visible under the new
    // one.
    for (int index = 0; index < HelpPaging::total_pages; ++index) {
        pages_[index]->set_visible(index == paging_.current_page);
    }
}

// Here "last" is the page before: this arrow points left and is disabled when paging cannot go
// back.
void HelpNode::_on_last_page_button_pressed() {
    sfx_of(*this).play_button_pressed(last_button_);
    paging_.last_page();
    update_page();
}

void HelpNode::_on_next_page_button_pressed() {
    sfx_of(*this).play_button_pressed(next_button_);
    paging_.next_page();
    update_page();
}

}  // namespace gleam
