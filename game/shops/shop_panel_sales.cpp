// The shell's sales for the merchant's and the alchemist's pages.
#include <optional>

#include "game/data/player_data.h"
#include "game/shops/alchemy_rules.h"
#include "game/shops/merchant_rules.h"
#include "game/shops/npc_dialogue.h"
#include "game/shops/shop_panel.h"

namespace gleam {
namespace {

// Picks the line from the refusal and hands back true when there is none. A null `npc` skips only
// the line, so the result is the same with or without a dialogue box. Any refusal other than
// `no_stock` is answered with the gold line, so a new MerchantRefusal value needs its own branch
// here.
bool answer(NpcDialogue* npc, const std::optional<MerchantRefusal>& refusal) {
    if (npc) {
        if (!refusal) {
            npc->dialogue_successful_purchase();
        } else if (*refusal == MerchantRefusal::no_stock) {
            npc->dialogue_no_stock();
        } else {
            npc->dialogue_not_enough_gold();
        }
    }
    return !refusal;
}

}  // namespace

bool UpgradeShopPanel::buy_potion(const PotionEntry& data) {
    // The `gleam::` prefix is needed: inside this method the plain name would find the member, not
    // the free rule. An empty result means the sale went through, and only then is the record
    // saved.
    auto refusal = purchase([&data](PlayerData& r) { return gleam::buy_potion(r, data); });
    if (!refusal) {
        save_game();
    }
    return answer(dialogue(), refusal);
}

bool UpgradeShopPanel::buy_ingredient(const IngredientEntry& data) {
    auto refusal = purchase([&data](PlayerData& r) { return gleam::buy_ingredient(r, data); });
    if (!refusal) {
        save_game();
    }
    return answer(dialogue(), refusal);
}

bool UpgradeShopPanel::buy_gleamore(const GleamoreEntry& data) {
    auto refusal = purchase([&data](PlayerData& r) { return gleam::buy_gleamore(r, data); });
    if (!refusal) {
        save_game();
    }
    return answer(dialogue(), refusal);
}

bool UpgradeShopPanel::upgrade_backpack() {
    // The rule needs nothing but the record, so the lambda captures nothing.
    auto refusal = purchase([](PlayerData& r) { return gleam::upgrade_backpack(r); });
    if (!refusal) {
        save_game();
    }
    return answer(dialogue(), refusal);
}

int64_t UpgradeShopPanel::get_backpack_upgrade_price() const {
    return gleam::get_backpack_upgrade_price(record().backpack_space);
}

bool UpgradeShopPanel::craft_potion(const PotionEntry& data, bool double_chance_gained) {
    // Capturing by reference is enough because `purchase` runs the rule before it returns.
    auto refusal =
        purchase([&](PlayerData& r) { return gleam::craft_potion(r, data, double_chance_gained); });
    if (!refusal) {
        save_game();
    }
    // CraftRefusal is a different type from MerchantRefusal, so `answer` can't be used here. Every
    // refusal except `short_of_gold` gets the resources line.
    if (NpcDialogue* npc = dialogue()) {
        if (!refusal) {
            npc->dialogue_successful_purchase();
        } else if (*refusal == CraftRefusal::short_of_gold) {
            npc->dialogue_not_enough_gold();
        } else {
            npc->dialogue_not_enough_resources();
        }
    }
    return !refusal;
}

}  // namespace gleam
