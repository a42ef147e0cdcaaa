/*
 * Pays out unlocked achievements and formats their titles and rewards. Collecting walks the three
 * known categories in a fixed order, marks each waiting entry as collected and passes its reward
 * to the matching add method of PlayerData, returning what was paid. Categories the record lacks
 * are skipped, and ones outside the order are ignored.
 */
#include <array>

#include "game/data/player_data.h"

namespace gleam {

namespace {

// Payment order, whatever order an old save keeps its categories in.
constexpr std::array<std::string_view, 3> kCategoryOrder = {
    kCampAchievements, kExpeditionAchievements, kMainMenuAchievements};

}  // namespace

std::string achievement_title(std::string_view key) {
    const size_t cut = key.find('_');
    if (cut == std::string_view::npos) {
        return std::string(key);
    }
    const size_t end = key.find('_', cut + 1);
    // A second underscore ends the title: in "0010_A_B" cut is 4 and end is 6, so one character,
    // "A", is returned. Without a second one, npos runs to the end of the key.
    return std::string(key.substr(cut + 1, end == std::string_view::npos ? end : end - cut - 1));
}

std::string reward_text(const AchievementReward& reward) {
    return reward.name + " x " + std::to_string(reward.quantity) + " (" + reward.type + ")";
}

// Looks at the entries themselves, not at the has_rewards_to_collect flag.
bool PlayerData::has_waiting_reward() const {
    for (std::string_view category_key : kCategoryOrder) {
        const auto category = achievements.find(category_key);
        if (category == achievements.end()) {
            continue;
        }
        for (const auto& [key, entry] : category->second) {
            if (reward_waits(entry)) {
                return true;
            }
        }
    }
    return false;
}

std::vector<AchievementReward> PlayerData::collect_achievement_rewards() {
    std::vector<AchievementReward> paid;
    for (std::string_view category_key : kCategoryOrder) {
        const auto category = achievements.find(category_key);
        if (category == achievements.end()) {
            continue;
        }
        for (auto& [key, entry] : category->second) {
            if (!reward_waits(entry)) {
                continue;
            }
            // Marked before payment, so a second call cannot pay the same entry again.
            entry.reward_collected = true;
            const AchievementReward& reward = entry.reward;
            const std::string& type = reward.type;
            // Gold and experience are accepted either as the type itself or as a name under
            // "Currency", the form the achievement rows use.
            const bool currency = type == "Currency";
            if (type == "Gleamore") {
                add_gleamore_to_inventory(reward.name, reward.size, reward.quantity, type, true);
            } else if (type == "Building Material") {
                add_building_material_to_inventory(reward.name, reward.quantity, type, true);
            } else if (type == "Potion") {
                add_potion_to_inventory(reward.name, 1, reward.quantity, type, true);
            } else if (type == "Ingredient") {
                add_ingredient_to_inventory(reward.name, reward.quantity, type, true);
            } else if (type == "Gold" || (currency && reward.name == "Gold")) {
                add_gold(static_cast<double>(reward.quantity));
                send_notification(reward.name, reward.quantity);
            } else if (type == "Experience" || (currency && reward.name == "Experience")) {
                add_experience(static_cast<double>(reward.quantity));
                send_notification(reward.name, reward.quantity);
            } else {
                // An unknown kind is settled without payment, so it never waits again.
                continue;
            }
            paid.push_back(reward);
        }
    }
    // Cleared even when nothing was paid.
    has_rewards_to_collect = false;
    return paid;
}

}  // namespace gleam
