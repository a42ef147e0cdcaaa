#pragma once

#include <functional>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/group.h"

namespace gleam {

class Label;
class VBoxContainer;
struct PlayerData;

// The main menu's lower content area: the inventory's potions beside the backpack's, one row per
// potion; a press on a row asks to move one unit across.
class PotionAndBackpackNode : public Group {
  public:
    using MoveRequest = std::function<void(const std::string& item_name)>;

    PotionAndBackpackNode();
    std::string_view type_name() const override { return "PotionAndBackpackNode"; }

    void setup(MoveRequest send_to_backpack, MoveRequest send_to_inventory);
    void refill(const PlayerData& record);

    VBoxContainer* potion_list() const { return potion_list_; }
    VBoxContainer* backpack_list() const { return backpack_list_; }
    Label* available_space_label() const { return available_space_label_; }

  private:
    VBoxContainer* add_column(const std::string& title, const std::string& scroll_name,
                              const std::string& list_name, double x);

    VBoxContainer* potion_list_ = nullptr;
    VBoxContainer* backpack_list_ = nullptr;
    Label* available_space_label_ = nullptr;
    MoveRequest send_to_backpack_;
    MoveRequest send_to_inventory_;
};

}  // namespace gleam
