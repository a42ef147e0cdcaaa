#pragma once

#include "engine/ui/control.h"
#include "engine/ui/group.h"
#include "game/data/item_catalogue_entries.h"

namespace gleam {

class AnimationPlayer;
class Button;
class ConsumablesPanel;
class Label;
class RichTextLabel;
class TextureRect;
class UpgradeShopPanel;
struct PlayerData;

// The alchemist's page: the potions at their brewing price, the chosen potion's recipe with
// what is owned against what is needed, and the craft button, with the luck of a free second
// potion.
class AlchemistPanel : public Group {
  public:
    static constexpr Color kShortColor{1.0f, 0.4f, 0.4f, 1.0f};
    static constexpr Color kEnoughColor{0.3f, 1.0f, 0.3f, 1.0f};

    AlchemistPanel();
    std::string_view type_name() const override { return "AlchemistPanel"; }

    void setup(UpgradeShopPanel* shell, PlayerData* record);
    void on_potion_selected(const PotionEntry& potion);
    void setup_formula();
    void play_potion_animation();
    void _on_craft_pressed();

    UpgradeShopPanel* parent = nullptr;
    PlayerData* player_data = nullptr;
    const PotionEntry* selected_potion = nullptr;
    bool craft_available = false;
    double doubling_odds = 0.0;

    Button* craft_button() const { return craft_; }

  protected:
    void _ready() override;

  private:
    void build_formula();

    ConsumablesPanel* list_ = nullptr;
    RichTextLabel* luck_label_ = nullptr;
    TextureRect* luck_icon_ = nullptr;
    AnimationPlayer* luck_grow_ = nullptr;
    TextureRect* blood_icon_ = nullptr;
    Label* blood_qty_ = nullptr;
    TextureRect* ingredient_icon_ = nullptr;
    Label* ingredient_qty_ = nullptr;
    Button* craft_ = nullptr;
    TextureRect* potion_icon_ = nullptr;
    TextureRect* potion_faded_ = nullptr;
    AnimationPlayer* potion_grow_ = nullptr;
};

}  // namespace gleam
