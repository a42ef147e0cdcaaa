#pragma once

#include <functional>
#include <memory>

#include "engine/ui/control.h"

namespace gleam {

class BaseButton;
class MasterNode;
class TapManager;

// The box the shopkeepers speak through while the camp shop is open.
class CampShopDialogue : public Control {
  public:
    using Control::Control;
};

// The camp shop, opened by the tapper's Shop button above its dialogue box. It enables the
// button again when it closes.
class CampShop : public Control {
  public:
    using Control::Control;
    virtual void setup(MasterNode* root, TapManager* tapper, BaseButton* shop_button,
                       CampShopDialogue* dialogue) = 0;
};

// The shop's scenes, by role; a Camp without them keeps its Shop button silent.
struct CampShopScenes {
    std::function<std::unique_ptr<CampShopDialogue>()> npcDialogue;
    std::function<std::unique_ptr<CampShop>()> shopPanel;
};

}  // namespace gleam
