/*
 * Declares the merchant's page, which shows goods and the backpack upgrade and leaves each
 * purchase to the shell.
 */
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/data/item_catalogue_entries.h"

namespace gleam {

class Button;
class ConsumablesPanel;
class Label;
class RichTextLabel;
class UpgradeShopPanel;

// The merchant's page: the consumables list at full price and the backpack's next slot.
class MerchantPanel : public Group {
  public:
    MerchantPanel();
    std::string_view type_name() const override { return "MerchantPanel"; }

    void setup(UpgradeShopPanel* shell);
    void buy_potion(const PotionEntry& data);
    void buy_ingredient(const IngredientEntry& data);
    void buy_gleamore(const GleamoreEntry& data);

    // Not owned. setup fills it, and it must be set before _ready reads the record through it.
    UpgradeShopPanel* parent = nullptr;

  protected:
    void _ready() override;

  private:
    // Rewrites the slot number and price from the current record; call it after the backpack
    // grows.
    void show_backpack();

    Button* backpack_ = nullptr;
    Label* backpack_name_ = nullptr;
    RichTextLabel* price_ = nullptr;
};

}  // namespace gleam
