// The tapper's lucky breaks: flying power-ups and the bonuses they start, treasure chests and
// what they pay.
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/camp/camp_effects.h"
#include "game/camp/camp_scenes.h"
#include "game/camp/power_up.h"
#include "game/camp/power_up_manager.h"
#include "game/camp/power_up_rules.h"
#include "game/camp/tap_manager.h"
#include "game/camp/tapper_menu.h"
#include "game/camp/treasure_chest.h"
#include "game/camp/treasure_rules.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/storage_rules.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"

namespace gleam {

// Runs the tapper's two lucky breaks: a flying power-up that becomes a timed bonus, and a treasure
// chest from its spawn to its payout. The container's callback passes its type to
// spawn_power_up_UI, which lengthens the icon already listed or adds a new one and starts the
// bonus in the session; the icon carries callbacks that remove it and end the bonus. A chest is
// tracked by a raw pointer and a life token, so the token has to be checked before the pointer is
// used. When a chest pays, the session draws the reward first, the screen shows it, and the loot
// is stored last.
void TapManager::spawn_power_up() {
    auto pup = std::make_unique<PowerUpContainer>();
    pup->setup([this](const std::string& type) { spawn_power_up_UI(type); });
    pup->set_name(unique_effect_name("PowerUp"));
    add_child(std::move(pup));
}

void TapManager::spawn_power_up_UI(const std::string& type) {
    const PlayerData& data = record();
    int64_t seconds = power_up_rules::duration(data.perception);
    if (pup_manager_->check_list_for_type(type)) {
        // A running bonus only gets longer; one that has just run out starts again.
        if (pup_manager_->add_time_to_ui_by_key(type, seconds)) {
            apply_power_up(type);
        }
        return;
    }
    // Reached only when the manager lists no icon of this type, so a type gets one icon and its
    // bonus is started once.
    auto icon = std::make_unique<PowerUpUIController>();
    icon->setup(
        seconds, [this](const std::string& t) { pup_manager_->delete_by_type(t); },
        [this](const std::string& t) { power_up_time_up(t); }, type);
    icon->set_texture(std::string(power_up_rules::icon_picture(type)));
    pup_manager_->add_to_list(std::move(icon), type);
    apply_power_up(type);
}

// The session is changed before the range text is refreshed; power_up_time_up mirrors this order,
// so the text is redrawn at both ends of the bonus.
void TapManager::apply_power_up(const std::string& type) {
    session_->start_power_up(type);
    if (type == power_up_rules::TIME_IS_MONEY) {
        update_range_text();
    }
}

void TapManager::power_up_time_up(const std::string& type) {
    session_->end_power_up(type);
    if (type == power_up_rules::TIME_IS_MONEY) {
        update_range_text();
    }
}

double TapManager::get_treasure_odds(double offset) const {
    return session_->chest_odds(offset);
}

void TapManager::spawn_treasure_chest(double mod) {
    // The earlier chest goes first, because chest_ is about to be overwritten and can follow only
    // one.
    free_chest();
    std::unique_ptr<TapBreakable> box = instantiate_target("TreasureChest");
    const PlayerData& data = record();
    bool gold = gold_mode();
    // The saved level is held within 1 to 10 before it reaches the effects: 0 becomes 1 and 37
    // becomes 10.
    const int64_t level = tap_rules::camp_tool_level(gold ? data.pickaxe_level : data.sword_level);
    box->setup(this, static_cast<double>(session_->taps_until_reward()) * mod,
               "TreasureChestExplosion", level, gold ? "PickaxeBullet" : "SwordBullet", false,
               false, false);
    box->set_position(kTargetSpawn);
    qty_label_->hide();
    reward_icon_->set_texture(world().image("TREASURE_CHEST_ICON"));
    chest_ = add_child(std::move(box));
    chest_life_ = chest_->life();
}

void TapManager::free_chest() {
    // The token is tested before delete_allowed(), since chest_ may point at a box that no longer
    // exists.
    if (chest_ && !chest_life_.expired() && !chest_->delete_allowed()) {
        chest_->queue_free();
    }
    chest_ = nullptr;
}

void TapManager::treasure_reward() {
    const CampSession::ChestReward reward = session_->open_chest(world().random());
    show_chest_reward(reward);
    session_->store_loot(reward);
}

void TapManager::show_chest_reward(const CampSession::ChestReward& reward) {
    Utils& utils = utils_of(*this);
    bool gold = gold_mode();
    show_payout();
    std::vector<std::string> pictures{gold ? "CURRENCY_GOLD_ICON" : "CURRENCY_XP_ICON"};
    if (reward.secret) {
        const std::string secret(treasure_rules::kSecretItem);
        utils.spawn_notification(secret, 0);
        pictures.emplace_back(item_icon_picture(kKeyItemKind, secret));
    }
    utils.spawn_notification(
        "Gained " + std::to_string(reward.currency) + (gold ? " gold!" : " XP!"), 0);
    for (const treasure_rules::LootRow& row : reward.loot.ingredients) {
        pictures.emplace_back(item_icon_picture(kIngredientKind, row.name));
    }
    for (const treasure_rules::LootRow& row : reward.loot.potions) {
        pictures.emplace_back(potion_icon_picture(row.name));
    }
    // An empty result means no confetti for this draw; luck and collector shift the outcome.
    if (auto burst = treasure_rules::confetti_for(
            reward.loot_draw,
            treasure_rules::loot_shift(session_->player_luck(), session_->player_collector()))) {
        auto confetti = std::make_unique<Confetti>();
        confetti->setup(burst->largest_scale, burst->amount);
        confetti->set_position(kTargetSpawn + Vec2{0.0, TapBreakable::kRestingY});
        confetti->set_name(unique_effect_name("Confetti"));
        add_child(std::move(confetti));
    }
    // An expired token turns the pointer into null before the cast, so a box that is already gone
    // is skipped and its pictures are dropped.
    if (auto* box = dynamic_cast<TreasureChest*>(chest_life_.expired() ? nullptr : chest_)) {
        box->set_loot(std::move(pictures));
    }
    // The box is forgotten here, not freed: a later free_chest() finds null and leaves it alone
    // while it shows its loot.
    chest_ = nullptr;
}

}  // namespace gleam
