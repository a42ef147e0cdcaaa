/*
 * Holds the fixed list of achievements: key, description, reward and the condition that unlocks
 * each. Small builders make the rewards and conditions, three functions assemble the rows by
 * category, and achievement_rows keeps the result for the rest of the run. default_achievements
 * copies the texts and rewards into a fresh table, leaving the conditions behind, while
 * achievement_row finds the original row, condition included, from a category and key. The key
 * text is thus the link between a table entry and its condition: after a change to it, an entry
 * under the old key no longer finds its row.
 */
#include "game/data/achievement_rows.h"

#include "game/data/player_data.h"

namespace gleam {

namespace {

// The type string is what PlayerData::collect_achievement_rewards compares to choose a payment. A
// spelling it does not know would mark the reward collected and pay nothing, so change both places
// together.
AchievementReward material(std::string name, int64_t quantity) {
    return {"Building Material", std::move(name), "", quantity};
}

// Ore is the one reward kind with a size, and collecting passes it on with the name, so each row
// has to state both.
AchievementReward ore(std::string name, std::string size, int64_t quantity) {
    return {"Gleamore", std::move(name), std::move(size), quantity};
}

AchievementReward ingredient(std::string name, int64_t quantity) {
    return {"Ingredient", std::move(name), "", quantity};
}

// The name does more than label the reward: under "Currency" it decides whether collecting calls
// add_gold or add_experience.
AchievementReward gold(int64_t quantity) {
    return {"Currency", "Gold", "", quantity};
}

AchievementReward experience(int64_t quantity) {
    return {"Currency", "Experience", "", quantity};
}

using Goal = std::function<bool(const PlayerData&)>;

// Builds a condition from a pointer to a counter member, so one helper serves taps, tool levels
// and expeditions alike. The captures are copies, since the condition outlives this call, and the
// counter is read from the record passed in each time. The threshold is inclusive: with 100, a
// count of 99 fails and 100 passes.
Goal at_least(int64_t PlayerData::*counter, int64_t threshold) {
    return [=](const PlayerData& record) { return record.*counter >= threshold; };
}

// For goals that are simply done or not, such as a beaten boss. The member pointer names the flag,
// and its value is read only when the condition runs.
Goal flag(bool PlayerData::*set) {
    return [=](const PlayerData& record) { return record.*set; };
}

// Attribute levels are read through record.level(stat) instead of a member pointer, so the helper
// stores the Stat value. Reaching the threshold exactly is enough.
Goal stat_at_least(Stat stat, int64_t threshold) {
    return [=](const PlayerData& record) { return record.level(stat) >= threshold; };
}

// Several rows test the same counter with rising thresholds, so one record can meet many at once:
// 1,200 taps satisfy the 100, 500 and 1,000 rows together. The last challenge row asks for a
// highscore of 91, so level 90 must be beaten. The numbers in the descriptions are plain text,
// separate from the thresholds, and both have to be changed together.
std::vector<AchievementRow> camp_rows() {
    // "Beat level N": the challenge's highscore is the level reached, one past the level beaten.
    return {
        {"0000_100 Taps", "Tap 100 times in the Camp screen.\nYour finger is only just warming up.",
         material("Wood", 3), at_least(&PlayerData::total_camp_tap_count, 100)},
        {"0010_500 Taps",
         "Tap 500 times in the Camp screen.\nThe rocks are starting to recognise you.",
         material("Stone", 3), at_least(&PlayerData::total_camp_tap_count, 500)},
        {"0020_1k Taps",
         "Tap 1,000 times in the Camp screen.\nA thousand taps and not one blister. Yet.",
         ore("Gleamore Shard", "Small", 2), at_least(&PlayerData::total_camp_tap_count, 1000)},
        {"0030_10k Taps",
         "Tap 10,000 times in the Camp screen.\nSomewhere, a screen protector is filing a "
         "complaint.",
         ore("Gleamore Shard", "Medium", 3), at_least(&PlayerData::total_camp_tap_count, 10000)},
        {"0040_30k Taps",
         "Tap 30,000 times in the Camp screen.\nThe training dummies have started a support "
         "group.",
         ore("Gleamore Chunk", "Medium", 6), at_least(&PlayerData::total_camp_tap_count, 30000)},
        {"0050_70k Taps",
         "Tap 70,000 times in the Camp screen.\nYour index finger now has a fan club of its own.",
         ore("Gleamore Chunk", "Medium", 8), at_least(&PlayerData::total_camp_tap_count, 70000)},
        {"0060_120k Taps",
         "Tap 120,000 times in the Camp screen.\nThey say the camp still echoes with your "
         "tapping.",
         ore("Gleamore Chunk", "Medium", 10), at_least(&PlayerData::total_camp_tap_count, 120000)},
        {"0070_200k Taps",
         "Tap 200,000 times in the Camp screen.\nThe mountain is noticeably smaller than when you "
         "arrived.",
         ore("Gleamore Slab", "Big", 5), at_least(&PlayerData::total_camp_tap_count, 200000)},
        {"0080_Challenge Accepted",
         "Beat level 10 in challenge mode.\nThe clock ticked, and you ticked faster.",
         ore("Gleamore Shard", "Small", 8), at_least(&PlayerData::active_tapper_highscore, 11)},
        {"0090_Challenge-switch Engage",
         "Beat level 30 in challenge mode.\nSwitch flipped. Sweat optional.",
         ore("Gleamore Chunk", "Medium", 12), at_least(&PlayerData::active_tapper_highscore, 31)},
        {"0100_Challenge Underway",
         "Beat level 60 in challenge mode.\nThe bosses are getting nervous.",
         ore("Gleamore Slab", "Big", 3), at_least(&PlayerData::active_tapper_highscore, 61)},
        {"0110_Challenge Completed",
         "Completed challenge mode.\nNothing left to challenge except your sleep schedule.",
         ore("Gleamore Slab", "Big", 6), at_least(&PlayerData::active_tapper_highscore, 91)},
        {"0120_Captain Toad", "Get 6 backpack upgrades.\nA bigger bag for a bigger adventure.",
         experience(15000), at_least(&PlayerData::backpack_space, 6)},
        {"0130_Backpack Of Holding",
         "Get 12 backpack upgrades.\nIt is bigger on the inside. Probably.", experience(45000),
         at_least(&PlayerData::backpack_space, 12)},
        {"0140_So, A Purse", "Get 18 backpack upgrades.\nCall it a purse one more time. Go on.",
         experience(75000), at_least(&PlayerData::backpack_space, 18)},
        {"0150_Mighty Pickaxe",
         "Get the final pickaxe upgrade.\nRocks flee at the mere sight of it.", gold(100000),
         at_least(&PlayerData::pickaxe_level, 10)},
        {"0160_Legendary Sword",
         "Get the final sword upgrade.\nThe training dummies have asked for a truce.",
         experience(100000), at_least(&PlayerData::sword_level, 10)},
    };
}

// The first three rows compare expedition_count with 1, 5 and 10, "First Encounter" asks for a
// longest_expedition of at least 6, and each boss row reads its own flag. Boss rewards rise from
// 6,000 experience for the first to 130,000 for the eighth, and the last two pay gold instead. No
// row checks that an earlier boss was beaten.
std::vector<AchievementRow> expedition_rows() {
    // The rows stand in ascending key order, and steps of ten leave room between them: 0005 fits
    // between 0000 and 0010 without renumbering.
    return {
        {"0000_First Steps",
         "Set out on your 1st expedition.\nEvery legend starts by leaving the camp.",
         ore("Gleamore Shard", "Small", 1), at_least(&PlayerData::expedition_count, 1)},
        {"0005_Forward", "Set out on your 5th expedition.\nThe road is starting to feel like home.",
         ore("Gleamore Shard", "Small", 2), at_least(&PlayerData::expedition_count, 5)},
        {"0010_Will of Steel",
         "Set out on your 10th expedition.\nTen times out, ten times back. Mostly in one piece.",
         ore("Gleamore Shard", "Small", 4), at_least(&PlayerData::expedition_count, 10)},
        {"0020_First Encounter",
         "Come face to face with a stronger than average monster.\nIt was bigger up close.",
         experience(3000), at_least(&PlayerData::longest_expedition, 6)},
        {"0030_Rise Above Monsters",
         "Defeat the first boss.\nThe first of many very bad days for bosses.", experience(6000),
         flag(&PlayerData::boss_1)},
        {"0040_You Slimed Me",
         "Defeat the second boss.\nYou will be finding slime in your boots for weeks.",
         experience(15000), flag(&PlayerData::boss_2)},
        {"0050_Now You Orc Me",
         "Defeat the third boss.\nThe orc did not see that coming. Neither did you.",
         experience(35000), flag(&PlayerData::boss_3)},
        {"0060_Hold The Sun In Your Hands",
         "Defeat the fourth boss.\nWarm to the touch, bright to the eye, yours to keep.",
         experience(50000), flag(&PlayerData::boss_4)},
        {"0070_Dwarf Metal",
         "Defeat the fifth boss.\nThe dwarves will want that back. Let them ask.",
         experience(65000), flag(&PlayerData::boss_5)},
        {"0080_Cursed Gold", "Defeat the sixth boss.\nShiny, heavy and only a little cursed.",
         experience(85000), flag(&PlayerData::boss_6)},
        {"0090_Crimson Crystals", "Defeat the seventh boss.\nCold as ice and red as a bad omen.",
         experience(100000), flag(&PlayerData::boss_7)},
        {"0100_Haunted Mask", "Defeat the eighth boss.\nIt stares back. Try not to stare at it.",
         experience(130000), flag(&PlayerData::boss_8)},
        {"0110_Demon Crest", "Beat the ninth boss.\nOne boss left, and it has heard of you.",
         gold(200000), flag(&PlayerData::boss_9)},
        {"0120_The Helmet Of A Future Knight",
         "Complete the expedition.\nThe future knight would be proud. So are we.", gold(500000),
         flag(&PlayerData::boss_10)},
    };
}

// Eight attributes have three rows each: first gate, half and top. Every half row pays 50,000
// gold. The first gate pays three wood or stone for health, endurance, power and luck, and ten of
// an ingredient for the other four. The top pays gold for health, luck and avarice and five big
// slabs for the rest. A new attribute needs its own rows, as nothing here loops over the stats.
std::vector<AchievementRow> main_menu_rows() {
    // The first gate, half of the levels, and the top.
    constexpr int64_t first_gate = PlayerData::max_level / 20;
    // The thresholds follow max_level, so raising it moves the goals too. Division is on whole
    // numbers and rounds down: a max_level of 110 would give 5, 55 and 110.
    constexpr int64_t half = PlayerData::max_level / 2;
    constexpr int64_t top = PlayerData::max_level;
    return {
        {"0000_Heart Health",
         "Reach the first Health gate.\nAn apple a day keeps the monsters away.",
         material("Wood", 3), stat_at_least(Stat::health, first_gate)},
        {"0010_Hearty Glow",
         "Get 50% of the Health attribute upgrades.\nYou practically glow with good health.",
         gold(50000), stat_at_least(Stat::health, half)},
        {"0020_Healthy As Can Be",
         "Max out the Health attribute.\nDoctors hate this one simple hero.", gold(70000),
         stat_at_least(Stat::health, top)},
        {"0030_Fight To Keep Going",
         "Reach the first Endurance gate.\nOne more step. And another. And another.",
         material("Stone", 3), stat_at_least(Stat::endurance, first_gate)},
        {"0040_JSS",
         "Get 50% of the Endurance attribute upgrades.\nJust Stay Standing. It is a motto now.",
         gold(50000), stat_at_least(Stat::endurance, half)},
        {"0050_For Those About To Endure",
         "Max out the Endurance attribute.\nWe salute you, and your calves.",
         ore("Gleamore Slab", "Big", 5), stat_at_least(Stat::endurance, top)},
        {"0060_Work Harder Than Everyone Else",
         "Reach the first Power gate.\nSweat today, smash tomorrow.", material("Wood", 3),
         stat_at_least(Stat::power, first_gate)},
        {"0070_Inner Strength",
         "Get 50% of the Power attribute upgrades.\nThe strength was inside you all along. So "
         "were the push-ups.",
         gold(50000), stat_at_least(Stat::power, half)},
        {"0080_Overwhelming Strength Is Boring",
         "Max out the Power attribute.\nOne tap, one win. Yawn.", ore("Gleamore Slab", "Big", 5),
         stat_at_least(Stat::power, top)},
        {"0090_Flip A Coin", "Reach the first Luck gate.\nHeads, you win. Tails, you also win.",
         material("Stone", 3), stat_at_least(Stat::luck, first_gate)},
        {"0100_Better To Be Lucky Than Good",
         "Get 50% of the Luck attribute upgrades.\nFour-leaf clovers now grow where you walk.",
         gold(50000), stat_at_least(Stat::luck, half)},
        {"0110_Winner, Winner, Gleamore Dinner",
         "Max out the Luck attribute.\nThe dice have stopped even trying.", gold(70000),
         stat_at_least(Stat::luck, top)},
        {"0120_The Root Of All Evil",
         "Reach the first Avarice gate.\nA little greed never hurt anyone. Much.",
         ingredient("Bamboo", 10), stat_at_least(Stat::avarice, first_gate)},
        {"0130_Are You Happy Now",
         "Get 50% of the Avarice attribute upgrades.\nNo. More gold, please.", gold(50000),
         stat_at_least(Stat::avarice, half)},
        {"0140_A Wolf Is Born",
         "Max out the Avarice trait.\nCoins jump into your pockets on their own.", gold(85000),
         stat_at_least(Stat::avarice, top)},
        {"0150_Open Your Eyes",
         "Reach the first Awareness gate.\nYou notice things now. Like this trophy.",
         ingredient("Feather Grass", 10), stat_at_least(Stat::awareness, first_gate)},
        {"0160_Foresight", "Get 50% of the Awareness attribute upgrades.\nYou saw this one coming.",
         gold(50000), stat_at_least(Stat::awareness, half)},
        {"0170_Eyes In The Back Of Your Head",
         "Max out the Awareness trait.\nSneaking up on you is officially impossible.",
         ore("Gleamore Slab", "Big", 5), stat_at_least(Stat::awareness, top)},
        {"0180_Sic Parvis Magna",
         "Reach the first Collector gate.\nGreatness from small beginnings, and small pockets.",
         ingredient("Heart Leaf", 10), stat_at_least(Stat::collector, first_gate)},
        {"0190_Treasure Hunter",
         "Get 50% of the Collector attribute upgrades.\nX marks the spot. Every spot.", gold(50000),
         stat_at_least(Stat::collector, half)},
        {"0200_Two Of Everything", "Max out the Collector trait.\nOne to use, one to admire.",
         ore("Gleamore Slab", "Big", 5), stat_at_least(Stat::collector, top)},
        {"0210_Seeing With More Than Your Eyes",
         "Reach the first Perception gate.\nYou can hear the colour of the caves now.",
         ingredient("Spiky Stem", 10), stat_at_least(Stat::perception, first_gate)},
        {"0220_Wait And Listen",
         "Get 50% of the Perception attribute upgrades.\nPatience is a virtue, and also a stat.",
         gold(50000), stat_at_least(Stat::perception, half)},
        {"0230_The World In The Palm Of My Hands",
         "Max out the Perception trait.\nNothing escapes your notice, not even the fine print.",
         ore("Gleamore Slab", "Big", 5), stat_at_least(Stat::perception, top)},
    };
}

}  // namespace

const std::vector<AchievementCategoryRows>& achievement_rows() {
    // Built once, on the first call, and constant from then on, which is why achievement_row can
    // hand out pointers into it. The categories stand in the same order in which
    // collect_achievement_rewards pays them.
    static const std::vector<AchievementCategoryRows> rows = {
        {kCampAchievements, camp_rows()},
        {kExpeditionAchievements, expedition_rows()},
        {kMainMenuAchievements, main_menu_rows()},
    };
    return rows;
}

// Order numbers restart in each category, so the category is needed as well as the key. The search
// is linear and compares the whole key exactly; an unknown category or key gives null, which the
// caller has to check.
const AchievementRow* achievement_row(std::string_view category, std::string_view key) {
    for (const AchievementCategoryRows& rows : achievement_rows()) {
        if (rows.category != category) {
            continue;
        }
        for (const AchievementRow& row : rows.rows) {
            if (row.key == key) {
                return &row;
            }
        }
    }
    return nullptr;
}

// Builds a new table on each call, so callers may change theirs without touching the shared rows.
AchievementTable default_achievements() {
    AchievementTable table;
    for (const AchievementCategoryRows& rows : achievement_rows()) {
        AchievementCategory category;
        for (const AchievementRow& row : rows.rows) {
            // The values follow the field order of AchievementEntry: not achieved, the
            // description, not collected, no date, then the reward. Two rows sharing a key within
            // a category would end up as one entry.
            category.insert_or_assign(
                std::string(row.key),
                AchievementEntry{false, std::string(row.description), false, "", row.reward});
        }
        table.insert_or_assign(std::string(rows.category), std::move(category));
    }
    return table;
}

}  // namespace gleam
