/*
 * Declares a page that keeps a reference to the shop panel and plain pointers to its controls,
 * which start out null. The tool on display is held in one private field that starts at the
 * pickaxe; code outside the class can read it through shown_tool() but not set it. Purchases are
 * expressed with Tool and ToolBoost, the same types the blacksmith rules take.
 */
#pragma once

#include <cstdint>

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/shops/blacksmith_rules.h"

namespace gleam {

// Names alone are enough here, because the header holds only pointers and references to these
// types.
class Button;
class FormulaPanelManager;
class Label;
class TextureRect;
class ToolBuyPanel;
class UpgradeShopPanel;

// The blacksmith's page of the shop: the pickaxe and sword toggles, the two tool pages and,
// below them, the next level's ore recipe or the key item a restriction asks for.
class BlacksmithBuyPanels : public Group {
  public:
    explicit BlacksmithBuyPanels(UpgradeShopPanel& shell);
    std::string_view type_name() const override { return "BlacksmithBuyPanels"; }

    void ui_setup();
    void toggleTools(bool on = true);
    void setup_upgrade_tool(bool is_pickaxe = false, bool upgraded = false);
    void setup_key_item_sprites(int64_t level = 4);
    void buyPickaxeBoost();
    void buySwordBoost();
    void buy_boost(Tool tool, ToolBoost boost);
    void updateAllPickaxeLabels();
    void updateAllSwordLabels();

    bool pickaxe_upgrades_locked = false;
    bool sword_upgrades_locked = false;

    ToolBuyPanel* page(Tool tool) const;
    FormulaPanelManager* toolsFormula = nullptr;
    Control* keyItemFormula = nullptr;
    TextureRect* keyItem = nullptr;
    TextureRect* keyItemSepia = nullptr;
    Tool shown_tool() const { return shown_; }

  private:
    void build_toggles();
    void build_bottom();
    void show_tool(Tool tool);
    void buy_tool_level(Tool tool);
    void arrange_formula(Tool tool);
    void refresh_toggles();

    // Bound at construction and never rebound, so the shell has to outlive this page.
    UpgradeShopPanel& shell_;
    Tool shown_ = Tool::pickaxe;
    Control* toggles_ = nullptr;
    Button* pickaxe_toggle_ = nullptr;
    Button* sword_toggle_ = nullptr;
    ToolBuyPanel* pickaxe_ = nullptr;
    ToolBuyPanel* sword_ = nullptr;
    Control* recipe_area_ = nullptr;
    Label* bottom_title_ = nullptr;
    Label* key_item_name_ = nullptr;
};

}  // namespace gleam
