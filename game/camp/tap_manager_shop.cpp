// The tapper's side of the camp shop: opening it, and showing what the shop left in the record.
#include "engine/ui/base_button.h"
#include "game/camp/camp_shop_scenes.h"
#include "game/camp/tap_manager.h"
#include "game/camp/tapper_menu.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/wallet_panel.h"

namespace gleam {

// Opens the camp shop through two factories lent by the host and refreshes the tapper after a
// purchase. If either factory is empty, the press ends after its sound. The dialogue moves to the
// top layer first, so the shop is set up with a raw pointer to it.
void TapManager::_on_shop_button_pressed() {
    auto* button = find_as<BaseButton>("ShopsButton");
    sfx_of(*this).play_button_pressed(button);
    const CampShopScenes& shops = parent_host_->shops();
    if (!shops.npcDialogue || !shops.shopPanel) {
        return;
    }
    std::unique_ptr<CampShopDialogue> dialogue = shops.npcDialogue();
    CampShopDialogue* box = dialogue.get();
    master()->spawn_to_top_ui_layer(std::move(dialogue));
    std::unique_ptr<CampShop> shop = shops.shopPanel();
    shop->setup(master(), this, button, box);
    master()->spawn_to_top_ui_layer(std::move(shop));
    button->set_disabled(true);
}

void TapManager::after_purchase(CampSession::Purchase what) {
    // The session takes in the purchase first, so the combo boost and threshold below are shown
    // from its updated state.
    session_->after_purchase(what);
    if (what == CampSession::Purchase::ToolUpgrade) {
        combo_view_.show_boost(session_->combo());
        show_reward_threshold();
    }
    show_balance();
}

void TapManager::show_balance() {
    const PlayerData& data = record();
    if (WalletPanel* w = live_wallet()) {
        w->update_gold(data.gold);
        w->update_exp(data.experience);
    }
}

}  // namespace gleam
