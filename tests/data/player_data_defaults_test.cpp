/*
 * Fixes the state of a newly created player record and the independence of its copies. The first
 * tests compare starting values and the built-in achievement table with literals, so a changed
 * default has to be changed here too. The last two alter one record and read another, which would
 * expose containers that are shared instead of copied.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/player_data.h"

namespace gleam {
namespace {

TEST(PlayerDataDefaults, FreshRecordStartsAtTheBeginning) {
    const PlayerData record;
    EXPECT_EQ(PlayerData::max_level, 60);
    EXPECT_EQ(PlayerData::generic_price_experience, 50);
    EXPECT_EQ(PlayerData::generic_price_insight, 35);

    // Everything in this group starts at 1. The braced list needs a single element type, so a
    // field of another type cannot simply be added to it.
    for (int64_t value :
         {record.expedition_health, record.expedition_endurance, record.expedition_power,
          record.expedition_luck, record.label_health, record.expedition_current_gate,
          record.health, record.perception, record.backpack_space, record.expedition_count,
          record.pickaxe_level, record.sword_combo_boost, record.offline_time_boost}) {
        EXPECT_EQ(value, 1);
    }
    // The first prices equal the generic base prices checked above, 50 for experience and 35 for
    // insight.
    EXPECT_EQ(record.health_experience_price, 50);
    EXPECT_EQ(record.perception_insight_price, 35);
    EXPECT_DOUBLE_EQ(record.experience_price_multiplier, 1.8);
    EXPECT_DOUBLE_EQ(record.insight_price_multiplier, 1.6);
    EXPECT_EQ(record.offline_reward_ratio, 50);
    EXPECT_TRUE(record.wizard_locked && record.merchant_locked && record.alchemist_locked &&
                record.architect_locked);
    EXPECT_TRUE(record.first_time_opened);
    EXPECT_TRUE(record.parallaxToggled);
    EXPECT_FALSE(record.health_gate || record.slime_crown_toggle || record.active_expedition);
    EXPECT_EQ(record.expedition_count_string, (ExpeditionHeadlines{"", ""}));
    // Timestamps start out as empty strings, whereas a payout leaves them at "0.0", so code that
    // reads them meets both forms.
    EXPECT_TRUE(record.last_seen.empty() && record.start_timestamp.empty() &&
                record.actual_start_timestamp.empty());
    EXPECT_FALSE(record.previous_expedition_summary.has_value());
    EXPECT_TRUE(record.inventory.empty() && record.backpack.empty() && record.key_items.empty() &&
                record.expected_items.empty() && record.expedition_log.empty());
    EXPECT_EQ(record.gleamore_stock,
              (GleamoreStock{{"Gleamore Shard", 8}, {"Gleamore Chunk", 6}, {"Gleamore Slab", 4}}));
}

TEST(PlayerDataDefaults, AchievementTableIsCompleteAndLocked) {
    const PlayerData record;
    const AchievementTable& table = record.achievements;
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table.begin()->first, kCampAchievements);
    // These sizes count the achievement rows, 17 + 14 + 24 = 55 in all. Adding a row means raising
    // the number here and adding a goal case to the achievement tests.
    EXPECT_EQ(table.at(kCampAchievements).size(), 17u);
    EXPECT_EQ(table.at(kExpeditionAchievements).size(), 14u);
    EXPECT_EQ(table.at(kMainMenuAchievements).size(), 24u);

    const AchievementCategory& camp = table.at(kCampAchievements);
    EXPECT_EQ(camp.begin()->first, "0000_100 Taps");
    // The last entry in iteration order, which together with the first one pins both ends of the
    // category.
    EXPECT_EQ(std::prev(camp.end())->first, "0160_Legendary Sword");
    EXPECT_EQ(camp.at("0030_10k Taps").reward,
              (AchievementReward{"Gleamore", "Gleamore Shard", "Medium", 3}));
    EXPECT_EQ(table.at(kExpeditionAchievements).at("0120_The Helmet Of A Future Knight").reward,
              (AchievementReward{"Currency", "Gold", "", 500000}));
    EXPECT_EQ(table.at(kMainMenuAchievements).at("0120_The Root Of All Evil").reward,
              (AchievementReward{"Ingredient", "Bamboo", "", 10}));

    for (const auto& [category_key, category] : table) {
        for (const auto& [key, entry] : category) {
            SCOPED_TRACE(key);
            EXPECT_FALSE(entry.achieved || entry.reward_collected);
            EXPECT_TRUE(entry.date_unlocked.empty());
            EXPECT_LE(entry.description.size(), 145u);
            const auto line_break = entry.description.find('\n');
            // Has to stop the test when there is no line break: npos + 1 wraps to 0, and the two
            // checks below would then search from the start and mean nothing.
            ASSERT_NE(line_break, std::string::npos);
            // Searching on from behind the first break shows that it is the only one. The next
            // check demands text after it, so each description has exactly two lines.
            EXPECT_EQ(entry.description.find('\n', line_break + 1), std::string::npos);
            EXPECT_LT(line_break + 1, entry.description.size());
            // Compares two booleans, so it holds in both directions: a Gleamore reward must name a
            // size and any other reward must leave it empty.
            EXPECT_EQ(entry.reward.size.empty(), entry.reward.type != "Gleamore");
            EXPECT_GT(entry.reward.quantity, 0);
        }
    }
}

TEST(PlayerDataDefaults, RecordsShareNothing) {
    PlayerData first;
    const PlayerData second;
    // Writes into a nested entry of the achievement table and into the stock, two places where
    // records built from common defaults could end up sharing storage.
    first.achievements.at(kCampAchievements).at("0000_100 Taps").achieved = true;
    first.gleamore_stock.at("Gleamore Shard") = 0;
    EXPECT_FALSE(second.achievements.at(kCampAchievements).at("0000_100 Taps").achieved);
    EXPECT_EQ(second.gleamore_stock.at("Gleamore Shard"), 8);
    EXPECT_EQ(PlayerData{}, second);
}

TEST(PlayerDataDefaults, CopyIsDeep) {
    PlayerData original;
    // Fills a plain item map, a log entry that holds a vector, and an optional summary with a map
    // inside, so that each kind of nesting is copied at least once.
    original.inventory.insert_or_assign("Wood", BuildingMaterial{"Wood", 3, "Building Material"});
    original.expected_items.insert_or_assign("health potion",
                                             Potion{"Health Potion", 1, 2, "Potion"});
    original.expedition_log.insert_or_assign(1, std::vector<ItemFind>{{"bamboo", 2}});
    original.previous_expedition_summary = ExpeditionSummary{};
    original.previous_expedition_summary->items_found.insert_or_assign(
        "wood", BuildingMaterial{"Wood", 1, "Building Material"});

    PlayerData copy = original;
    ASSERT_EQ(copy, original);
    // The edits change values inside existing elements and add nothing, so a copy that shared its
    // elements would pass them on to the original.
    item_quantity(copy.inventory.at("Wood")) = 99;
    std::get<Potion>(copy.expected_items.at("health potion")).effect_power = 5;
    std::get<std::vector<ItemFind>>(copy.expedition_log.at(1)).front().quantity = 7;
    item_quantity(copy.previous_expedition_summary->items_found.at("wood")) = 4;

    EXPECT_EQ(item_quantity(original.inventory.at("Wood")), 3);
    EXPECT_EQ(std::get<Potion>(original.expected_items.at("health potion")).effect_power, 1);
    EXPECT_EQ(std::get<std::vector<ItemFind>>(original.expedition_log.at(1)).front().quantity, 2);
    EXPECT_EQ(item_quantity(original.previous_expedition_summary->items_found.at("wood")), 1);
    EXPECT_NE(copy, original);
}

}  // namespace
}  // namespace gleam
