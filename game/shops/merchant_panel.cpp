/*
 * Lays out the merchant's page and passes its purchases on to the shop shell. The constructor
 * builds the backpack button; _ready adds the consumables list and fills in what needs the world
 * or the record. Presses in the list come back through the three buy callbacks, and the shell does
 * the buying, so the page holds no gold or stock of its own. setup has to run before _ready, which
 * uses the shell unchecked.
 */
#include "game/shops/merchant_panel.h"

#include <memory>

#include "engine/ui/builders.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/core/numberize.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/data/player_data.h"
#include "game/shops/blacksmith_labels.h"
#include "game/shops/consumables_panel.h"
#include "game/shops/shop_layout.h"
#include "game/shops/shop_panel.h"

namespace gleam {
namespace {

constexpr Vec2 kListSize{1000.0, 826.0};
// 20 below the list's end at 826; it ends at 996, inside the 1000 high page.
constexpr Rect2 kBackpack{{0.0, 846.0}, {1000.0, 150.0}};

}  // namespace

MerchantPanel::MerchantPanel() : Group("MerchantPanel") {
    set_size(shop_layout::kPageArea.size);
    backpack_ = make_child<Button>("upgradeBackpackBtn");
    backpack_->set_rect(kBackpack);
    backpack_->style() = shop_layout::price_button_style();
    add_picture(*backpack_, "Icon", {{24.0, 17.0}, {116.0, 116.0}});
    backpack_name_ = backpack_->make_child<Label>("NameLabel");
    backpack_name_->set_rect({{160.0, 0.0}, {480.0, 150.0}});
    backpack_name_->set_font_size(40);
    backpack_name_->set_bold(true);
    price_ = backpack_->make_child<RichTextLabel>("priceLabel");
    price_->set_rect({{640.0, 0.0}, {330.0, 150.0}});
    price_->set_font_size(44);
    price_->set_vertical_center(true);
    backpack_->pressed.connect(this, [this] {
        sfx_of(*this).play_button_pressed(backpack_);
        // The text is rebuilt only after a successful upgrade, since only then do the slot number
        // and price change.
        if (parent && parent->upgrade_backpack()) {
            show_backpack();
        }
    });
}

void MerchantPanel::setup(UpgradeShopPanel* shell) {
    parent = shell;
}

void MerchantPanel::_ready() {
    auto list = std::make_unique<ConsumablesPanel>(kListSize);
    // The list gets its shell and callbacks before add_child puts it under the page. The callbacks
    // hold this page, which owns the list.
    list->setup(
        this, parent, ConsumablesPanel::kMerchant, [this](const PotionEntry& d) { buy_potion(d); },
        [this](const IngredientEntry& d) { buy_ingredient(d); },
        [this](const GleamoreEntry& d) { buy_gleamore(d); });
    add_child(std::move(list));
    backpack_->find_as<TextureRect>("Icon")->set_texture(world().image("BACKPACK_ICON"));
    show_backpack();
}

void MerchantPanel::show_backpack() {
    // Names the slot being sold, not the space owned: with a space of 4 it reads "Backpack slot
    // 5".
    backpack_name_->set_text("Backpack slot " +
                             std::to_string(parent->record().backpack_space + 1));
    price_->set_text("[right][img=" + std::to_string(kShopPriceIconSize) +
                     "]CURRENCY_GOLD_ICON[/img]: " +
                     numberize(static_cast<double>(parent->get_backpack_upgrade_price()),
                               number_notation_of(parent->record())) +
                     "[/right]");
}

void MerchantPanel::buy_potion(const PotionEntry& data) {
    parent->buy_potion(data);
}

void MerchantPanel::buy_ingredient(const IngredientEntry& data) {
    parent->buy_ingredient(data);
}

void MerchantPanel::buy_gleamore(const GleamoreEntry& data) {
    parent->buy_gleamore(data);
}

}  // namespace gleam
