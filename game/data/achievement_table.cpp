/*
 * Builds the starting set of achievements as plain data: three categories, each filled by a
 * function of its own through add(), with small helpers that shape the rewards.
 * default_achievements() joins the three and hands the caller a fresh table, so calls share no
 * state. No goal is checked here: the 100 in "Tap 100 times" is display text, and changing it
 * changes no rule.
 */
#include "game/data/achievement_records.h"

namespace gleam {

namespace {

// A reward is filled by position: kind, name, size, quantity. Materials have no size, but the
// empty text must still be given, or the quantity would land in the size's place.
AchievementReward material(std::string name, int64_t quantity) {
    return {"Building Material", std::move(name), "", quantity};
}

// The only helper that fills in a size. Name and size are both plain texts, so swapped arguments
// still compile and would give a reward named "Small".
AchievementReward ore(std::string name, std::string size, int64_t quantity) {
    return {"Gleamore", std::move(name), std::move(size), quantity};
}

// The name is passed on unchecked, so a misspelt ingredient compiles like a correct one.
AchievementReward ingredient(std::string name, int64_t quantity) {
    return {"Ingredient", std::move(name), "", quantity};
}

// Gold and experience share the kind "Currency" and differ by name, so the kind alone does not
// tell them apart.
AchievementReward gold(int64_t quantity) {
    return {"Currency", "Gold", "", quantity};
}

AchievementReward experience(int64_t quantity) {
    return {"Currency", "Experience", "", quantity};
}

// Stores one entry under its key. Each starts with both flags false and an empty text before the
// reward; only key, description and reward vary. A key used twice in one category replaces the
// earlier entry without a warning, so a copied line that keeps its old key costs an achievement.
void add(AchievementCategory& category, const std::string& key, std::string description,
         AchievementReward reward) {
    // The values are matched to AchievementEntry's fields by position, so a change to the order of
    // those fields has to be followed here.
    category.insert_or_assign(
        key, AchievementEntry{false, std::move(description), false, "", std::move(reward)});
}

// Eight tap goals, four challenge goals, then the backpack, pickaxe and sword upgrades. The zero
// padding of the keys makes text order equal number order: "0090_" sorts before "0100_", while
// "90_" would sort after "100_".
AchievementCategory camp_achievements() {
    AchievementCategory c;
    add(c, "0000_100 Taps",
        "Tap 100 times in the Camp screen.\nYour finger is only just warming up.",
        material("Wood", 3));
    add(c, "0010_500 Taps",
        "Tap 500 times in the Camp screen.\nThe rocks are starting to recognise you.",
        material("Stone", 3));
    add(c, "0020_1k Taps",
        "Tap 1,000 times in the Camp screen.\nA thousand taps and not one blister. Yet.",
        ore("Gleamore Shard", "Small", 2));
    // Neighbouring literals are joined with nothing between them, so the space that ends the first
    // piece is what keeps "a complaint" two words.
    add(c, "0030_10k Taps",
        "Tap 10,000 times in the Camp screen.\nSomewhere, a screen protector is filing a "
        "complaint.",
        ore("Gleamore Shard", "Medium", 3));
    add(c, "0040_30k Taps",
        "Tap 30,000 times in the Camp screen.\nThe training dummies have started a support "
        "group.",
        ore("Gleamore Chunk", "Medium", 6));
    add(c, "0050_70k Taps",
        "Tap 70,000 times in the Camp screen.\nYour index finger now has a fan club of its own.",
        ore("Gleamore Chunk", "Medium", 8));
    add(c, "0060_120k Taps",
        "Tap 120,000 times in the Camp screen.\nThey say the camp still echoes with your "
        "tapping.",
        ore("Gleamore Chunk", "Medium", 10));
    // Quantities compare only within one ore and size: this step pays 5 where the one before pays
    // 10, but in Big Slabs instead of Medium Chunks.
    add(c, "0070_200k Taps",
        "Tap 200,000 times in the Camp screen.\nThe mountain is noticeably smaller than when you "
        "arrived.",
        ore("Gleamore Slab", "Big", 5));
    add(c, "0080_Challenge Accepted",
        "Beat level 10 in challenge mode.\nThe clock ticked, and you ticked faster.",
        ore("Gleamore Shard", "Small", 8));
    add(c, "0090_Challenge-switch Engage",
        "Beat level 30 in challenge mode.\nSwitch flipped. Sweat optional.",
        ore("Gleamore Chunk", "Medium", 12));
    add(c, "0100_Challenge Underway",
        "Beat level 60 in challenge mode.\nThe bosses are getting nervous.",
        ore("Gleamore Slab", "Big", 3));
    add(c, "0110_Challenge Completed",
        "Completed challenge mode.\nNothing left to challenge except your sleep schedule.",
        ore("Gleamore Slab", "Big", 6));
    // The backpack goals rise by six upgrades, 6, 12 and 18, and their experience by 30,000 a
    // step: 15,000, 45,000, 75,000.
    add(c, "0120_Captain Toad", "Get 6 backpack upgrades.\nA bigger bag for a bigger adventure.",
        experience(15000));
    add(c, "0130_Backpack Of Holding",
        "Get 12 backpack upgrades.\nIt is bigger on the inside. Probably.", experience(45000));
    add(c, "0140_So, A Purse", "Get 18 backpack upgrades.\nCall it a purse one more time. Go on.",
        experience(75000));
    // Pays gold, while the entries on both sides pay experience. The sword's figure is the same
    // 100,000, so only the helper's name tells the two rewards apart.
    add(c, "0150_Mighty Pickaxe",
        "Get the final pickaxe upgrade.\nRocks flee at the mere sight of it.", gold(100000));
    add(c, "0160_Legendary Sword",
        "Get the final sword upgrade.\nThe training dummies have asked for a truce.",
        experience(100000));
    return c;
}

// Three counts of departures, a first strong monster, nine bosses and the completed expedition.
// The entries are written in key order by hand and nothing here sorts them, so a new one belongs
// where its number puts it.
AchievementCategory expedition_achievements() {
    AchievementCategory c;
    add(c, "0000_First Steps",
        "Set out on your 1st expedition.\nEvery legend starts by leaving the camp.",
        ore("Gleamore Shard", "Small", 1));
    // The other numbers go up in tens, which leaves room between them: 0005 fits between 0000 and
    // 0010 without renaming either.
    add(c, "0005_Forward",
        "Set out on your 5th expedition.\nThe road is starting to feel like home.",
        ore("Gleamore Shard", "Small", 2));
    add(c, "0010_Will of Steel",
        "Set out on your 10th expedition.\nTen times out, ten times back. Mostly in one piece.",
        ore("Gleamore Shard", "Small", 4));
    // From here the rewards are experience instead of ore, rising from 3,000 to 130,000 for the
    // eighth boss.
    add(c, "0020_First Encounter",
        "Come face to face with a stronger than average monster.\nIt was bigger up close.",
        experience(3000));
    add(c, "0030_Rise Above Monsters",
        "Defeat the first boss.\nThe first of many very bad days for bosses.", experience(6000));
    add(c, "0040_You Slimed Me",
        "Defeat the second boss.\nYou will be finding slime in your boots for weeks.",
        experience(15000));
    add(c, "0050_Now You Orc Me",
        "Defeat the third boss.\nThe orc did not see that coming. Neither did you.",
        experience(35000));
    add(c, "0060_Hold The Sun In Your Hands",
        "Defeat the fourth boss.\nWarm to the touch, bright to the eye, yours to keep.",
        experience(50000));
    add(c, "0070_Dwarf Metal",
        "Defeat the fifth boss.\nThe dwarves will want that back. Let them ask.",
        experience(65000));
    add(c, "0080_Cursed Gold", "Defeat the sixth boss.\nShiny, heavy and only a little cursed.",
        experience(85000));
    add(c, "0090_Crimson Crystals", "Defeat the seventh boss.\nCold as ice and red as a bad omen.",
        experience(100000));
    add(c, "0100_Haunted Mask", "Defeat the eighth boss.\nIt stares back. Try not to stare at it.",
        experience(130000));
    // The last two rewards are gold, 200,000 and then 500,000, the largest amounts in the table.
    add(c, "0110_Demon Crest", "Beat the ninth boss.\nOne boss left, and it has heard of you.",
        gold(200000));
    add(c, "0120_The Helmet Of A Future Knight",
        "Complete the expedition.\nThe future knight would be proud. So are we.", gold(500000));
    return c;
}

// Eight attributes with three goals each: first gate, half of the upgrades, maximum. The key
// number gives the place: 0130 is entry 13 counted from zero, and 13 / 3 is 4 with 1 left over, so
// it is the halfway goal of the fifth attribute, Avarice. Every halfway goal pays 50,000 gold.
AchievementCategory main_menu_achievements() {
    AchievementCategory c;
    add(c, "0000_Heart Health",
        "Reach the first Health gate.\nAn apple a day keeps the monsters away.",
        material("Wood", 3));
    add(c, "0010_Hearty Glow",
        "Get 50% of the Health attribute upgrades.\nYou practically glow with good health.",
        gold(50000));
    // The reward for a maximum depends on the attribute: Health and Luck pay 70,000 gold, Avarice
    // 85,000, and the other five pay 5 Big Slabs.
    add(c, "0020_Healthy As Can Be",
        "Max out the Health attribute.\nDoctors hate this one simple hero.", gold(70000));
    add(c, "0030_Fight To Keep Going",
        "Reach the first Endurance gate.\nOne more step. And another. And another.",
        material("Stone", 3));
    add(c, "0040_JSS",
        "Get 50% of the Endurance attribute upgrades.\nJust Stay Standing. It is a motto now.",
        gold(50000));
    add(c, "0050_For Those About To Endure",
        "Max out the Endurance attribute.\nWe salute you, and your calves.",
        ore("Gleamore Slab", "Big", 5));
    add(c, "0060_Work Harder Than Everyone Else",
        "Reach the first Power gate.\nSweat today, smash tomorrow.", material("Wood", 3));
    add(c, "0070_Inner Strength",
        "Get 50% of the Power attribute upgrades.\nThe strength was inside you all along. So "
        "were the push-ups.",
        gold(50000));
    add(c, "0080_Overwhelming Strength Is Boring",
        "Max out the Power attribute.\nOne tap, one win. Yawn.", ore("Gleamore Slab", "Big", 5));
    add(c, "0090_Flip A Coin", "Reach the first Luck gate.\nHeads, you win. Tails, you also win.",
        material("Stone", 3));
    add(c, "0100_Better To Be Lucky Than Good",
        "Get 50% of the Luck attribute upgrades.\nFour-leaf clovers now grow where you walk.",
        gold(50000));
    add(c, "0110_Winner, Winner, Gleamore Dinner",
        "Max out the Luck attribute.\nThe dice have stopped even trying.", gold(70000));
    // From Avarice on, a first gate pays 10 of an ingredient, a different one for each attribute;
    // the four attributes before it pay 3 Wood or 3 Stone.
    add(c, "0120_The Root Of All Evil",
        "Reach the first Avarice gate.\nA little greed never hurt anyone. Much.",
        ingredient("Bamboo", 10));
    add(c, "0130_Are You Happy Now",
        "Get 50% of the Avarice attribute upgrades.\nNo. More gold, please.", gold(50000));
    add(c, "0140_A Wolf Is Born",
        "Max out the Avarice trait.\nCoins jump into your pockets on their own.", gold(85000));
    add(c, "0150_Open Your Eyes",
        "Reach the first Awareness gate.\nYou notice things now. Like this trophy.",
        ingredient("Feather Grass", 10));
    add(c, "0160_Foresight",
        "Get 50% of the Awareness attribute upgrades.\nYou saw this one coming.", gold(50000));
    add(c, "0170_Eyes In The Back Of Your Head",
        "Max out the Awareness trait.\nSneaking up on you is officially impossible.",
        ore("Gleamore Slab", "Big", 5));
    add(c, "0180_Sic Parvis Magna",
        "Reach the first Collector gate.\nGreatness from small beginnings, and small pockets.",
        ingredient("Heart Leaf", 10));
    add(c, "0190_Treasure Hunter",
        "Get 50% of the Collector attribute upgrades.\nX marks the spot. Every spot.", gold(50000));
    add(c, "0200_Two Of Everything", "Max out the Collector trait.\nOne to use, one to admire.",
        ore("Gleamore Slab", "Big", 5));
    add(c, "0210_Seeing With More Than Your Eyes",
        "Reach the first Perception gate.\nYou can hear the colour of the caves now.",
        ingredient("Spiky Stem", 10));
    add(c, "0220_Wait And Listen",
        "Get 50% of the Perception attribute upgrades.\nPatience is a virtue, and also a stat.",
        gold(50000));
    add(c, "0230_The World In The Palm Of My Hands",
        "Max out the Perception trait.\nNothing escapes your notice, not even the fine print.",
        ore("Gleamore Slab", "Big", 5));
    return c;
}

}  // namespace

// Builds the whole table anew on each call, so a caller may change its own copy freely. A new
// category needs a line here as well as a function that fills it.
AchievementTable default_achievements() {
    AchievementTable table;
    table.insert_or_assign(std::string(kCampAchievements), camp_achievements());
    table.insert_or_assign(std::string(kExpeditionAchievements), expedition_achievements());
    table.insert_or_assign(std::string(kMainMenuAchievements), main_menu_achievements());
    return table;
}

}  // namespace gleam
