#pragma once

#include <array>
#include <cstdint>

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/core/utils_tables.h"
#include "game/shops/architect_rules.h"

namespace gleam {

class Button;
class Label;
class MasterNode;
class RichTextLabel;
class TextureButton;
class TextureRect;
class UpgradeShopPanel;

// The architect's page: the three tiers of ore rocks and of dummies, the chosen tier's
// requirements, materials and strength, and the button that rents it.
class ArchitectPanel : public Group {
  public:
    ArchitectPanel();
    std::string_view type_name() const override { return "ArchitectPanel"; }

    // The tapper and the dialogue box are reached through the shell, which knows if they live.
    void setup(MasterNode* root, UpgradeShopPanel* shell);
    void update_panel_info(int64_t tier = 1, bool is_pickaxe = true);
    void buyRentals();

    MasterNode* master = nullptr;
    const BreakableTierTable* tier_data = nullptr;
    int64_t collector_build_bonus = 0;
    int64_t selected_tier = 1;
    bool is_gleamore = true;
    int64_t selected_tier_tool_req = 0;
    int64_t selected_tier_power_req = 0;
    int64_t selected_material_req = 0;

  protected:
    void _ready() override;

  private:
    void build_sections();
    void build_info();
    void highlight_tier();

    UpgradeShopPanel* shell_ = nullptr;
    std::array<Button*, 3> ore_tiers_{};
    std::array<Button*, 3> dummy_tiers_{};
    Label* title_ = nullptr;
    Label* tool_ = nullptr;
    RichTextLabel* power_ = nullptr;
    Label* stone_ = nullptr;
    Label* wood_ = nullptr;
    Button* build_ = nullptr;
    TextureRect* build_picture_ = nullptr;
    Label* hp_ = nullptr;
    Label* reward_ = nullptr;
    Label* build_qty_ = nullptr;
    RichTextLabel* collector_ = nullptr;
    Label* rented_ = nullptr;
};

}  // namespace gleam
