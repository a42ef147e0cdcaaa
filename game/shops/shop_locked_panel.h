#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/control.h"
#include "engine/ui/group.h"

namespace gleam {

class Button;
class Label;
class MasterNode;
class NpcDialogue;
class UpgradeShopPanel;
struct PlayerData;

// The page of a shop that is not built yet: what it will offer, the wood and stone owned
// against those needed, and the button that builds it once both are enough.
class ShopLockedPanel : public Group {
  public:
    ShopLockedPanel();
    std::string_view type_name() const override { return "ShopLockedPanel"; }

    // `callable` shows the shop's own page; the material owned is read here, once.
    void setup(MasterNode* root, int64_t requirement, UpgradeShopPanel* shell,
               NpcDialogue* dialogue, std::function<void()> callable, int64_t shop_id);
    void setup_ui();
    void successfully_unlocked();

    MasterNode* master = nullptr;
    PlayerData* player_data = nullptr;
    int64_t req = 0;
    int64_t owned_stone = 0;
    int64_t owned_wood = 0;
    NpcDialogue* npcs = nullptr;
    int64_t id = 0;
    std::function<void()> custom_callable;

  protected:
    void _enter_tree() override;
    void _ready() override;

  private:
    UpgradeShopPanel* shell_ = nullptr;
    Label* stone_ = nullptr;
    Label* wood_ = nullptr;
    Label* description_ = nullptr;
    Button* build_ = nullptr;
    Label* build_label_ = nullptr;
};

}  // namespace gleam
