#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/data/item_catalogue_entries.h"

namespace gleam {

class ConsumableButton;
class UpgradeShopPanel;
class VBoxContainer;

// The scrolling list of potions, and for the merchant also the ingredients and the ore on sale.
// The merchant sells from it at full price; the alchemist picks the potion to brew from it and
// shows the brewing prices. Rows only report presses; the pages decide what a press does.
class ConsumablesPanel : public Group {
  public:
    using PotionCallable = std::function<void(const PotionEntry&)>;
    using IngredientCallable = std::function<void(const IngredientEntry&)>;
    using GleamoreCallable = std::function<void(const GleamoreEntry&)>;

    static constexpr const char* kMerchant = "Merchant";
    static constexpr const char* kAlchemy = "Alchemy";

    explicit ConsumablesPanel(Vec2 size);
    std::string_view type_name() const override { return "ConsumablesPanel"; }

    // Called before entry; the list is built once, when it enters the tree.
    void setup(Control* creator, UpgradeShopPanel* shell, std::string type,
               PotionCallable on_potion, IngredientCallable on_ingredient = {},
               GleamoreCallable on_gleamore = {});

    // The potion row of that catalogue position gets the gold edge.
    void mark_selected(size_t potion);
    const std::vector<const PotionEntry*>& potions() const { return type_keys; }

    Control* parent = nullptr;
    UpgradeShopPanel* shop = nullptr;
    std::string shopType;
    PotionCallable potionCallable;
    IngredientCallable ingredientCallable;
    GleamoreCallable gleamoreCallable;
    std::vector<const PotionEntry*> type_keys;

  protected:
    void _ready() override;

  private:
    void add_ingredient_rows();
    void add_gleamore_rows();

    VBoxContainer* list_ = nullptr;
    std::array<ConsumableButton*, 4> potion_rows_{};
};

}  // namespace gleam
