/*
 * Fills a scrolling list with shop rows and forwards each press to a callback given by the owner.
 * The constructor makes four blank potion rows, setup stores the shop type and callbacks, and
 * entering the tree fills the rows from the catalogue, so setup has to come first. Any type other
 * than Alchemy also gets ingredient and ore rows, which read the player record through the shell.
 * Rows hold pointers to catalogue entries, which must stay in place as long as the panel is used.
 */
#include "game/shops/consumables_panel.h"

#include "engine/ui/box_container.h"
#include "engine/ui/scroll_container.h"
#include "game/core/numberize.h"
#include "game/data/item_records.h"
#include "game/data/player_data.h"
#include "game/shops/alchemy_rules.h"
#include "game/shops/consumable_button.h"
#include "game/shops/merchant_rules.h"
#include "game/shops/shop_panel.h"

namespace gleam {
namespace {

constexpr std::array<const char*, 4> kPotionButtons{"Button", "Button2", "Button3", "Button4"};
// Matched to the potions by position, as is the effect list below, so both must follow the order
// in which the catalogue is walked.
constexpr std::array<const char*, 4> kPotionPictures{"HEALTH_POTION_ICON", "ENDURANCE_POTION_ICON",
                                                     "POWER_POTION_ICON", "LUCK_POTION_ICON"};
constexpr std::array<const char*, 4> kPotionEffects{"HEALTH", "ENDURANCE", "POWER", "LUCK"};

// "Gleamore Shard" -> "GleamoreShardRow", a path a script can press.
std::string row_name(const std::string& item) {
    std::string name;
    for (char c : item) {
        if (c != ' ') {
            name += c;
        }
    }
    return name + "Row";
}

// The alchemist's text lists what brewing uses up, the other one what the potion adds; effect is
// used only in the second.
std::string potion_description(const PotionEntry& potion, const char* effect, bool alchemy) {
    if (alchemy) {
        return "Brewed from " + std::to_string(potion.alchemy_ingredient.cost) + " " +
               potion.alchemy_ingredient.name + " and " +
               std::to_string(potion.monster_blood_cost) + " " + std::string(kMonsterBlood) + ".";
    }
    return "Adds " + std::to_string(potion.effect_power) + " " + effect + " on an expedition.";
}

}  // namespace

ConsumablesPanel::ConsumablesPanel(Vec2 size) : Group("ConsumablesPanel") {
    set_size(size);
    auto* scroll = make_child<ScrollContainer>("ScrollContainer");
    scroll->set_rect({{0.0, 0.0}, size});
    list_ = scroll->make_child<VBoxContainer>("VBoxContainer");
    list_->set_size({size.x, 0.0});
    list_->set_separation(12.0);
    // The potion rows exist from construction on, so mark_selected can be called before the
    // catalogue is read.
    for (size_t i = 0; i < potion_rows_.size(); ++i) {
        potion_rows_[i] = list_->add_child(std::make_unique<ConsumableButton>(kPotionButtons[i]));
    }
}

void ConsumablesPanel::setup(Control* creator, UpgradeShopPanel* shell, std::string type,
                             PotionCallable on_potion, IngredientCallable on_ingredient,
                             GleamoreCallable on_gleamore) {
    parent = creator;
    shop = shell;
    shopType = std::move(type);
    potionCallable = std::move(on_potion);
    ingredientCallable = std::move(on_ingredient);
    gleamoreCallable = std::move(on_gleamore);
}

void ConsumablesPanel::_ready() {
    // Emptied first so that the positions in type_keys start at 0 and line up with the rows and
    // picture lists.
    type_keys.clear();
    for (const auto& [key, potion] : Potion::potions_data()) {
        // Stores the address of the catalogue entry itself; the loop variable is a reference, not
        // a copy.
        type_keys.push_back(&potion);
    }
    bool alchemy = shopType == kAlchemy;
    // Stops at the shorter of the two: a fifth potion would get no row, and with three potions the
    // fourth row would stay blank.
    for (size_t i = 0; i < potion_rows_.size() && i < type_keys.size(); ++i) {
        const PotionEntry* potion = type_keys[i];
        ConsumableButton* row = potion_rows_[i];
        row->setName(potion->name);
        row->setSingleSprite(kPotionPictures[i]);
        row->setDescription(potion_description(*potion, kPotionEffects[i], alchemy));
        // Potion prices are shown as they are, not abbreviated: a brewing price reads 10.0.
        row->setPrice(alchemy ? real_to_display_text(crafting_price(*potion))
                              : std::to_string(potion->full_cost));
        // The entry's pointer is captured by value because the loop variable ends with each pass.
        // The callback is looked up at press time, so an empty one simply makes the press do
        // nothing here.
        row->pressed.connect(this, [this, potion] {
            if (potionCallable) {
                potionCallable(*potion);
            }
        });
    }
    if (alchemy) {
        // The alchemist opens on the first potion's recipe.
        if (!type_keys.empty() && potionCallable) {
            // Runs after the loop, so the callback finds potions() and all the rows already
            // filled. It takes the same path as a press on the first row.
            potionCallable(*type_keys.front());
        }
        return;
    }
    // From here on shop is used without a null check, so this branch needs a shell from setup; the
    // alchemist's branch above does not touch it.
    add_ingredient_rows();
    add_gleamore_rows();
}

void ConsumablesPanel::add_ingredient_rows() {
    int64_t frame = 0;
    for (const auto& [key, item] : PotionIngredient::ingredient_data()) {
        auto* row = list_->add_child(std::make_unique<ConsumableButton>(row_name(item.name)));
        row->setName(item.name);
        // Pictures are handed out by position, 0 for the first ingredient, so the catalogue order
        // must match the row's picture list.
        row->setSpriteFrame(frame++);
        row->setPrice(
            numberize(static_cast<double>(item.cost), number_notation_of(shop->record())));
        row->setDescription(item.shopDescription);
        // Takes the address of the catalogue entry, so the press handler does not depend on the
        // loop variable's name binding.
        const IngredientEntry* entry = &item;
        row->pressed.connect(this, [this, entry] {
            if (ingredientCallable) {
                ingredientCallable(*entry);
            }
        });
    }
}

void ConsumablesPanel::add_gleamore_rows() {
    for (const GleamoreEntry* ore : merchant_ore_rows(shop->record())) {
        auto* row = list_->add_child(std::make_unique<ConsumableButton>(row_name(ore->name)));
        row->setName(ore->name);
        // Follows setName, since the count is appended to the name stored there.
        row->setStockLabel(gleamore_stock_of(shop->record(), ore->name));
        row->setSingleSprite(ore->icon);
        row->setPrice(
            numberize(static_cast<double>(ore->cost), number_notation_of(shop->record())));
        row->setDescription(ore->shopDescription);
        row->pressed.connect(this, [this, ore, row] {
            if (gleamoreCallable) {
                gleamoreCallable(*ore);
            }
            // Read again after the callback, so the row shows what the record holds once the press
            // is dealt with; if nothing was bought, the same count is written again.
            row->updateStockLabel(gleamore_stock_of(shop->record(), ore->name));
        });
    }
}

// Goes through every potion row, which clears the previous choice as well. A position of 4 or more
// matches none and leaves all of them unselected.
void ConsumablesPanel::mark_selected(size_t potion) {
    for (size_t i = 0; i < potion_rows_.size(); ++i) {
        potion_rows_[i]->set_selected(i == potion);
    }
}

}  // namespace gleam
