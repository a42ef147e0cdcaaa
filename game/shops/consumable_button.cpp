/*
 * Builds one pressable shop row and offers setters for its picture, texts and selected look. The
 * constructor creates the child controls, so texts can be set at once, while a picture is
 * remembered by name and loaded only when the row is in the tree. The plain name is kept apart
 * from the displayed one, so the stock count can be rewritten without piling up.
 */
#include "game/shops/consumable_button.h"

#include <algorithm>
#include <array>

#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/shops/blacksmith_labels.h"
#include "game/shops/shop_layout.h"

namespace gleam {
namespace {

constexpr std::array<const char*, 5> kIngredientPictures{"MONSTER_BLOOD_ICON", "HEART_LEAF_ICON",
                                                         "FEATHER_GRASS_ICON", "SPIKY_STEM_ICON",
                                                         "BAMBOO_ICON"};

}  // namespace

ConsumableButton::ConsumableButton(std::string name) : Button(std::move(name)) {
    set_size(kSize);
    set_custom_minimum_size(kSize);
    style() = shop_layout::row_style();
    // Centred vertically: (196 - 116) / 2 leaves 40 pixels above and below.
    icon_ = add_picture(*this, "Icon", {{20.0, (kSize.y - 116.0) / 2.0}, {116.0, 116.0}});
    name_ = make_child<Label>("NameLabel");
    name_->set_rect({{156.0, 8.0}, {520.0, 60.0}});
    name_->set_font_size(40);
    name_->set_shrink_to_fit(true);
    name_->set_bold(true);
    name_->set_color(pal::GOLD_LIGHT);
    description_ = make_child<Label>("Description");
    // The width of 780 ends at x = 936, the same right edge as the price label.
    description_->set_rect({{156.0, 66.0}, {kSize.x - 180.0, kSize.y - 70.0}});
    description_->set_font_size(32);
    description_->set_autowrap(true);
    description_->set_shrink_to_fit(true);
    description_->set_align(HAlign::Left, VAlign::Top);
    description_->set_color(pal::STONE_LIGHT);
    price_ = make_child<RichTextLabel>("PriceLabel");
    price_->set_rect({{680.0, 8.0}, {256.0, 60.0}});
    price_->set_font_size(40);
    price_->set_vertical_center(true);
    price_->set_shrink_to_fit(true);
    pressed.connect(this, [this] { sfx_of(*this).play_button_pressed(this); });
}

// Loads the picture chosen before entry; without this step a row set up outside the tree would
// stay without one.
void ConsumableButton::_enter_tree() {
    if (!picture_.empty()) {
        icon_->set_texture(world().image(picture_));
    }
}

// Out-of-range frames are held to the ends of the list: -1 shows the first picture and 7 the last,
// index 4.
void ConsumableButton::setSpriteFrame(int64_t frame) {
    setSingleSprite(kIngredientPictures[static_cast<size_t>(
        std::clamp<int64_t>(frame, 0, static_cast<int64_t>(kIngredientPictures.size()) - 1))]);
}

void ConsumableButton::setSingleSprite(const std::string& name) {
    picture_ = name;
    // world() is used only inside the tree; before that, storing the name is enough because
    // _enter_tree picks it up.
    if (is_inside_tree()) {
        icon_->set_texture(world().image(picture_));
    }
}

// Replaces the whole label, stock suffix included, so call it before setStockLabel, which builds
// on the name stored here.
void ConsumableButton::setName(const std::string& name) {
    button_name_label = name;
    name_->set_text(name);
}

void ConsumableButton::setPrice(const std::string& price) {
    price_->set_text("[right][img=" + std::to_string(kShopPriceIconSize) +
                     "]CURRENCY_GOLD_ICON[/img]: " + price + "[/right]");
}

void ConsumableButton::setDescription(const std::string& desc) {
    description_->set_text(desc);
}

void ConsumableButton::setStockLabel(int64_t stock) {
    // A negative stock is kept and shown as 0. With the name "Ore" and a stock of 3 the label
    // reads "Ore (x3)".
    button_stock = std::max<int64_t>(stock, 0);
    name_->set_text(button_name_label + " (x" + std::to_string(button_stock) + ")");
}

void ConsumableButton::updateStockLabel(int64_t stock) {
    setStockLabel(stock);
}

void ConsumableButton::set_selected(bool on) {
    // Both colours are set in either case, so a row that loses the selection returns to the dark
    // look.
    style().border = on ? pal::GOLD : pal::OUTLINE;
    style().fill = on ? pal::with_alpha(pal::UI_PANEL_LIGHT, 0.95f)
                      : pal::with_alpha(pal::UI_PANEL_DARK, 0.92f);
}

}  // namespace gleam
