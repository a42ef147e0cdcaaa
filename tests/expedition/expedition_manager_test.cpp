/*
 * Runs whole expeditions and checks what they leave in the player record. Each run reads the
 * record's attributes, takes its chances from a seeded random source and writes the log, battle
 * details and expected rewards back into the same record. A plan, where one is passed, fixes what
 * kind of event each minute holds, except that a boss takes minutes six and twelve. Where an
 * outcome depends on luck, a test walks through many seeds and either checks a rule on each or
 * searches for the case it needs.
 */
#include "game/expedition/expedition_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gleam {
namespace {

using Kind = PlannedKind;

// A record ready to set out: the expedition attributes as given, the traits at their first level.
PlayerData hero(int64_t endurance, int64_t health, int64_t power, int64_t luck = 1) {
    PlayerData record;
    record.expedition_endurance = endurance;
    record.expedition_health = health;
    record.expedition_power = power;
    record.expedition_luck = luck;
    return record;
}

const std::string& text_at(const PlayerData& record, int64_t minute) {
    // Both steps can throw: at when the minute lies behind the end of a cut log, get when the
    // minute holds item finds instead of text.
    return std::get<std::string>(record.expedition_log.at(minute));
}

int64_t gold_at(const PlayerData& record, int64_t minute) {
    // Reads the leading digits and stops at the first character that is no digit, so "12 gold
    // found!" gives 12.
    return std::stoll(text_at(record, minute));
}

std::vector<Kind> plan_of(size_t length, Kind kind) {
    return std::vector<Kind>(length, kind);
}

TEST(ExpeditionManagerTest, FiveMinutesHaveNoBossAndTheSixthIsOneWhateverWasPlanned) {
    SeededExpeditionRandom random(1);
    PlayerData five = hero(5, 10, 1000);
    ExpeditionManager(random).run(five);
    EXPECT_EQ(five.expedition_log.size(), 5u);
    EXPECT_EQ(five.expected_latest_gate, 0);
    EXPECT_EQ(five.expedition_boss_counter, 0);

    PlayerData six = hero(6, 10, 1000);
    // Power 1000 is far above the first boss, so the win does not hang on the seed. Minute 6 is
    // planned as gold and still becomes the boss fight.
    ExpeditionManager(random).run(six, plan_of(6, Kind::find_gold));
    EXPECT_EQ(text_at(six, 6), "Your might overcame the Boss Monster!");
    EXPECT_EQ(six.expedition_boss_counter, 1);
    for (int64_t minute = 1; minute <= 5; ++minute) {
        EXPECT_NE(text_at(six, minute).find(" gold found!"), std::string::npos);
    }
}

TEST(ExpeditionManagerTest, TheFirstLossCutsTheLogAndPaysOnlyItsShare) {
    SeededExpeditionRandom random(7);
    // No health left: every battle is lost at once, so the monster of minute 3 ends it.
    PlayerData record = hero(10, 0, 5, 60);
    record.expedition_count = 2;  // would earn wood and stone, but not after a defeat
    // Gold and items also lie behind the defeat at minute 3, so a reward paid for a later minute
    // would show up in the sums below.
    const std::vector<Kind> plan = {Kind::find_gold, Kind::find_item, Kind::monster_encounter,
                                    Kind::find_gold, Kind::find_gold, Kind::find_item,
                                    Kind::find_item, Kind::find_gold, Kind::find_gold,
                                    Kind::find_gold};
    const ExpeditionOutcome outcome = ExpeditionManager(random).run(record, plan);

    ASSERT_EQ(record.expedition_log.size(), 3u);
    EXPECT_EQ(text_at(record, 3), "Defeat is never sweet...");
    EXPECT_EQ(record.expected_gold, gold_at(record, 1));
    OrderedMap<std::string, int64_t> from_minute_two;
    for (const ItemFind& find : std::get<std::vector<ItemFind>>(record.expedition_log.at(2))) {
        from_minute_two[find.key] += find.quantity;
    }
    ASSERT_FALSE(from_minute_two.empty());  // luck 60 always finds something
    // The loop below looks up only the keys of minute 2, so a reward under some other key would
    // show only in this count.
    ASSERT_EQ(record.expected_items.size(), from_minute_two.size());
    for (const auto& [key, quantity] : from_minute_two) {
        EXPECT_EQ(item_quantity(record.expected_items.at(key)), quantity) << key;
    }
    // The log reached three of the ten planned minutes, so 3/10 is paid. The product comes first
    // because the division drops the fraction: a draw of 25 pays 75 / 10 = 7, while 3 / 10 alone
    // would be 0.
    EXPECT_EQ(record.expected_experience, outcome.drawn_experience * 3 / 10);
    EXPECT_EQ(record.expected_insight, outcome.drawn_insight * 3 / 10);
    EXPECT_EQ(record.longest_expedition, 3);
    EXPECT_EQ(record.defeated_by_monsters, 1);
    EXPECT_EQ(record.expedition_defeated_by, "boss");  // the last loss of the plan, minute 6
    EXPECT_TRUE(outcome.defeated);
    // The outcome keeps the loss that ended the expedition, at minute 3, while the record names
    // the last one, because fights planned after the defeat are still played.
    EXPECT_EQ(outcome.defeated_by, "mob");
    EXPECT_EQ(record.total_gold, static_cast<double>(record.expected_gold));
    EXPECT_TRUE(record.battle_log.empty());  // no health, no fight to tell of
}

TEST(ExpeditionManagerTest, TheBossOfMinuteSixGivesItsKeyItemOncePerPlayer) {
    SeededExpeditionRandom random(3);
    PlayerData record = hero(6, 10, 1000);
    ExpeditionOutcome first = ExpeditionManager(random).run(record, plan_of(6, Kind::no_event));
    EXPECT_EQ(text_at(record, 6), "Your might overcame the Boss Monster!");
    EXPECT_EQ(record.expected_items.at("ancient key"),
              ItemRecord(KeyItem{"Ancient Key", 1, "Key Item"}));
    EXPECT_EQ(record.expected_latest_gate, 1);
    EXPECT_TRUE(record.boss_1);
    EXPECT_EQ(first.key_items, std::vector<std::string>{"Ancient Key"});

    // The same record goes out again with boss_1 set. The boss is fought and beaten once more but
    // brings neither key item nor gate, and the key expected from the first run has been cleared.
    ExpeditionOutcome again = ExpeditionManager(random).run(record, plan_of(6, Kind::no_event));
    EXPECT_FALSE(record.expected_items.contains("ancient key"));
    EXPECT_EQ(record.expected_latest_gate, 0);
    EXPECT_TRUE(again.key_items.empty());
    EXPECT_EQ(again.bosses_beaten, 1);

    // Power 7 beats the first boss (4 to 6) and must flee the second (10 to 12).
    PlayerData later = hero(12, 10, 7);
    ExpeditionManager(random).run(later, plan_of(12, Kind::no_event));
    EXPECT_EQ(text_at(later, 6), "Your might overcame the Boss Monster!");
    EXPECT_EQ(text_at(later, 12), "Monster Boss overwhelmed you...");
    EXPECT_TRUE(later.expected_items.contains("ancient key"));
    EXPECT_FALSE(later.boss_2);
    EXPECT_EQ(later.expected_latest_gate, 1);
    EXPECT_EQ(later.expedition_defeated_by, "boss");
}

TEST(ExpeditionManagerTest, EvenExpeditionsUpToTheTenthEndWithTwoWoodAndTwoStone) {
    struct Case {
        int64_t number;
        bool bonus;
    };
    for (const Case c :
         {Case{2, true}, Case{10, true}, Case{1, false}, Case{3, false}, Case{12, false}}) {
        // Luck 60 finds something at every search; keep trying seeds until some wood other than
        // two was found.
        bool found_wood = false;
        // Stops at the first seed that can tell the two cases apart. The bonus replaces the wood
        // found with 2, so a find of exactly 2 would look the same with or without it; with 5
        // found, the record must say 2 with the bonus and 5 without.
        for (uint64_t seed = 0; seed < 50 && !found_wood; ++seed) {
            SeededExpeditionRandom random(seed);
            PlayerData record = hero(5, 10, 1000, 60);
            record.expedition_count = c.number;
            ExpeditionManager(random).run(record, plan_of(5, Kind::find_item));
            int64_t wood_in_log = 0;
            for (const auto& [minute, event] : record.expedition_log) {
                for (const ItemFind& find : std::get<std::vector<ItemFind>>(event)) {
                    wood_in_log += find.key == "wood" ? find.quantity : 0;
                }
            }
            found_wood = wood_in_log > 0 && wood_in_log != 2;
            if (!found_wood) {
                continue;
            }
            const ItemRecord& wood = record.expected_items.at("wood");
            if (c.bonus) {
                EXPECT_EQ(wood, ItemRecord(BuildingMaterial{"Wood", 2, "Building Material"}));
                EXPECT_EQ(record.expected_items.at("stone"),
                          ItemRecord(BuildingMaterial{"Stone", 2, "Building Material"}));
            } else {
                EXPECT_EQ(item_quantity(wood), wood_in_log) << "expedition " << c.number;
            }
        }
        // If no seed fitted, the loop would have compared nothing and the test would pass without
        // this.
        EXPECT_TRUE(found_wood) << "expedition " << c.number;
    }
}

TEST(ExpeditionManagerTest, PowerOneMeetsEvenMatchesAndEscapesThatCostNoHealth) {
    // Against monsters of power 1 to 4, power 1 is even with one in four and must flee the rest.
    // For a chance of 3/4 over 400 draws the standard deviation is about 0.022, so the 0.07
    // allowed at the end is about three of them. The fixed seeds keep the result the same on each
    // run.
    int64_t escapes = 0;
    int64_t even = 0;
    for (uint64_t seed = 0; seed < 400; ++seed) {
        SeededExpeditionRandom random(seed);
        PlayerData record = hero(1, 9, 1);
        ExpeditionManager(random).run(record, {Kind::monster_encounter});
        const std::vector<std::string>& lines = record.battle_log.at(1);
        if (lines.front() == "Powerful Monster:") {
            ++escapes;
            EXPECT_EQ(lines, (std::vector<std::string>{"Powerful Monster:",
                                                       "Escape was the only option."}));
            EXPECT_EQ(record.expedition_health, 9);
            EXPECT_EQ(text_at(record, 1), "Defeat is never sweet...");
            continue;
        }
        ASSERT_EQ(lines.front(), "Even Power Match:");
        ++even;
        int64_t health = 9;
        // Between the heading and the closing line stand pairs of an attack and the health left
        // after it. With two attacks there are six lines and i takes 1 and 3; at 5 only the
        // closing line is left. A fight won at once has no pairs.
        for (size_t i = 1; i + 1 < lines.size(); i += 2) {
            // Cuts off the fixed wording so that the number comes first, which stoll needs.
            const int64_t damage =
                std::stoll(lines[i].substr(std::string("Monster attacked and dealt ").size()));
            EXPECT_GE(damage, 2);
            EXPECT_LE(damage, 4);
            // Health stops at 0: 9 less 4, 4 and 3 goes 5, 1, 0.
            health = std::max<int64_t>(0, health - damage);
            EXPECT_EQ(lines[i + 1], "(Health left: " + std::to_string(health) + ")");
        }
        EXPECT_EQ(record.expedition_health, health);
        const bool won = lines.back() == "Player attacked and defeated the monster!";
        EXPECT_TRUE(won || (lines.back() == "The monster defeated the player!" && health == 0));
        EXPECT_EQ(text_at(record, 1),
                  won ? "Your might overcame the monster!" : "Defeat is never sweet...");
    }
    // Monsters of the first gate have power 1 to 4: three in four are too strong.
    EXPECT_NEAR(static_cast<double>(escapes) / 400.0, 0.75, 0.07);
    EXPECT_GT(even, 0);
}

TEST(ExpeditionManagerTest, BattlesAfterTheDefeatCountButLeaveNoDetails) {
    // Power 1: the first strong monster ends the log; later weak ones still count.
    for (uint64_t seed = 0; seed < 100; ++seed) {
        SeededExpeditionRandom random(seed);
        PlayerData record = hero(11, 60, 1);
        ExpeditionManager(random).run(record, plan_of(11, Kind::monster_encounter));
        size_t battles_shown = 0;
        for (const auto& [minute, event] : record.expedition_log) {
            const std::string& text = std::get<std::string>(event);
            // Adds one for each minute that tells of a fight; a minute with nothing to report has
            // no entry in the battle log.
            battles_shown += text != "Nothing to report.";
        }
        ASSERT_EQ(record.battle_log.size(), battles_shown) << "seed " << seed;
        int64_t number = 0;
        for (const auto& [battle, lines] : record.battle_log) {
            EXPECT_EQ(battle, ++number);
        }
        EXPECT_GE(record.monsters_defeated, record.expedition_mob_counter);
    }
}

TEST(ExpeditionManagerTest, TwoFindsOfOneKeyAreMergedAndTwoKeysShareAQuantity) {
    // These flags make sure both kinds of result came up; the checks in the loop alone would pass
    // if one never did.
    bool merged_seen = false;
    bool pair_seen = false;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        SeededExpeditionRandom random(seed);
        PlayerData record =
            hero(5, 10, 1000, 60);  // every search finds; collector 1 bonus half the time
        ExpeditionManager(random).run(record, plan_of(5, Kind::find_item));
        for (const auto& [minute, event] : record.expedition_log) {
            const auto& finds = std::get<std::vector<ItemFind>>(event);
            ASSERT_FALSE(finds.empty());
            ASSERT_LE(finds.size(), 2u);
            if (finds.size() == 2) {
                pair_seen = true;
                // Two finds of the same key are merged before they are logged: twice 2 wood is one
                // entry of 4, so a pair has two different keys.
                EXPECT_NE(finds[0].key, finds[1].key);
                EXPECT_EQ(finds[0].quantity, finds[1].quantity);
            } else {
                merged_seen |= finds[0].quantity == 4;  // two finds of 2; one find is 1 or 2
            }
        }
    }
    EXPECT_TRUE(pair_seen);
    EXPECT_TRUE(merged_seen);
}

// A pile of endurance potions (or an edited save) plans more minutes than an expedition may
// last: the clock, the log, the lifetime total and the summary all count the longest one.
TEST(ExpeditionManagerTest, AnOverlongPlanIsTheLongestExpeditionEverywhere) {
    constexpr int64_t kLongest = PlayerData::max_expedition_minutes;
    constexpr double kNow = 1'700'000'000.0;
    PlayerData record;
    record.endurance = 60;
    record.health = 60;
    record.power = 60;
    record.backpack.insert_or_assign("Endurance Potion",
                                     ItemRecord{Potion{"Endurance Potion", 20'000, 1, "Potion"}});
    // The calls follow an expedition's life: begin fixes the attributes and the planned end, run
    // plays it, then the actual end is set, no later than planned, and the payout adds to the
    // totals.
    record.begin_expedition(kNow);
    EXPECT_EQ(record.expedition_endurance, kLongest);
    EXPECT_EQ(record.time_left, 60 * kLongest);
    // Despite its name the field holds the planned end, in seconds and written as text with one
    // decimal.
    EXPECT_EQ(record.start_timestamp, std::to_string(1'700'000'000 + 60 * kLongest) + ".0");

    SeededExpeditionRandom random(3);
    ExpeditionManager(random).run(record);
    record.set_expedition_actual_end(kNow);
    EXPECT_LE(record.actual_time_left, record.time_left);
    record.pay_out_expedition("01/01/2024");
    EXPECT_EQ(record.total_expedition_time, kLongest);
    ASSERT_TRUE(record.previous_expedition_summary.has_value());
    EXPECT_EQ(record.previous_expedition_summary->expedition_endurance, kLongest);
}

TEST(ExpeditionManagerTest, OrdinalsAreEnglish) {
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {1, "1st"},       {2, "2nd"},       {3, "3rd"},     {4, "4th"},     {11, "11th"},
        {12, "12th"},     {13, "13th"},     {20, "20th"},   {21, "21st"},   {22, "22nd"},
        {23, "23rd"},     {101, "101st"},   {111, "111th"}, {112, "112th"}, {113, "113th"},
        {1012, "1012th"}, {1021, "1021st"},
    };
    for (const auto& [number, written] : cases) {
        // The function returns only the ending. The last two digits decide: 111 to 113 take "th"
        // like 11 to 13, while 101 and 1021 go by their last digit and take "st".
        EXPECT_EQ(std::to_string(number) + ExpeditionManager::number_suffix(number), written);
    }
    SeededExpeditionRandom random(1);
    PlayerData record = hero(1, 1, 1);
    record.expedition_count = 113;
    ExpeditionManager(random).run(record);
    EXPECT_EQ(
        record.expedition_count_string,
        (ExpeditionHeadlines{"The 113th Expedition has begun!", "The 113th Expedition ended!"}));
}

TEST(ExpeditionManagerTest, ExperienceAndInsightStayBetweenTheirTops) {
    struct Case {
        int64_t gates;
        int64_t level;
        bool insight;
        int64_t low;
        int64_t high;
    };
    const std::vector<Case> cases = {
        {0, 1, false, 22, 44},
        {0, 1, true, 10, 21},
        {10, 60, false, 25279, 41078},
    };
    SeededExpeditionRandom random(11);
    ExpeditionManager manager(random);
    for (const Case& c : cases) {
        int64_t least = INT64_MAX;
        int64_t most = INT64_MIN;
        for (int i = 0; i < 5000; ++i) {
            const int64_t drawn = c.insight ? manager.draw_insight(c.gates, c.level)
                                            : manager.draw_experience(c.gates, c.level);
            least = std::min(least, drawn);
            most = std::max(most, drawn);
        }
        // At level 60 there are 15,800 whole numbers from 25279 to 41078, too many for 5000 draws
        // to be sure of meeting both ends. So only the level 1 cases, with 23 and 12 values, are
        // also checked for reaching them.
        EXPECT_GE(least, c.low);
        EXPECT_LE(most, c.high);
        if (c.level == 1) {
            // Narrow ranges with nothing dropped: both ends come up within a few thousand.
            EXPECT_EQ(least, c.low);
            EXPECT_EQ(most, c.high);
        }
    }
}

TEST(ExpeditionManagerTest, InputsInRangeAreTakenAsTheyAreAndOthersAtTheNearestEdge) {
    PlayerData in_range = hero(60, 0, 60, 60);
    in_range.avarice = 60;
    in_range.collector = 1;
    in_range.awareness = 45;
    in_range.perception = 60;
    in_range.latest_gate_opened = 10;
    in_range.expedition_count = 113;
    in_range.expedition_current_gate = 1;
    // The values sit on or inside the edges: health 0 and gate 1 at the bottom, 60 at the top. The
    // expedition number has no top of 60, so 113 passes unchanged.
    const ExpeditionInputs kept = ExpeditionInputs::from_record(in_range);
    EXPECT_EQ((std::vector<int64_t>{kept.endurance, kept.health, kept.power, kept.luck,
                                    kept.avarice, kept.collector, kept.awareness, kept.perception,
                                    kept.gates_opened, kept.expedition_number, kept.first_gate}),
              (std::vector<int64_t>{60, 0, 60, 60, 60, 1, 45, 60, 10, 113, 1}));

    PlayerData below = hero(0, -5, -1, 0);
    below.avarice = -40;
    below.collector = 0;
    below.awareness = -3;
    below.perception = 0;
    below.latest_gate_opened = 0;
    below.expedition_count = -2;
    below.expedition_current_gate = 0;
    // Health alone may stay at 0, where a battle is lost at once; the other fields are raised to
    // 1.
    const ExpeditionInputs raised = ExpeditionInputs::from_record(below);
    EXPECT_EQ(
        (std::vector<int64_t>{raised.endurance, raised.health, raised.power, raised.luck,
                              raised.avarice, raised.collector, raised.awareness, raised.perception,
                              raised.gates_opened, raised.expedition_number, raised.first_gate}),
        (std::vector<int64_t>{1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    PlayerData above = hero(INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX);
    above.awareness = 61;
    above.perception = 1000;
    above.expedition_current_gate = 99;
    // The largest int64 has to be cut down before anything is added to it, or the sum would
    // overflow. Awareness 61 is the first value past its top, and endurance has a limit of its
    // own, in minutes.
    const ExpeditionInputs lowered = ExpeditionInputs::from_record(above);
    EXPECT_EQ(lowered.endurance, ExpeditionInputs::kMaxMinutes);
    EXPECT_EQ(lowered.luck, ExpeditionInputs::kMaxAttribute);
    EXPECT_EQ(lowered.awareness, 60);
    EXPECT_EQ(lowered.perception, 60);
    EXPECT_EQ(lowered.first_gate, 60);
}

TEST(ExpeditionManagerTest, SameSeedSameExpedition) {
    PlayerData first = hero(60, 40, 30, 20);
    first.avarice = 15;
    first.collector = 40;
    // Copied before either runs, since run writes its results into the record.
    PlayerData second = first;
    SeededExpeditionRandom a(99);
    // Two sources with one seed, because in a single shared source the second run would go on
    // where the first stopped.
    SeededExpeditionRandom b(99);
    ExpeditionManager(a).run(first);
    ExpeditionManager(b).run(second);
    EXPECT_EQ(first, second);

    // The game's own random source, seeded alike, repeats an expedition just as well.
    Random world_a(4);
    Random world_b(4);
    PlayerData fourth = hero(60, 40, 30, 20);
    PlayerData fifth = fourth;
    WorldExpeditionRandom from_a(world_a);
    WorldExpeditionRandom from_b(world_b);
    ExpeditionManager(from_a).run(fourth);
    ExpeditionManager(from_b).run(fifth);
    EXPECT_EQ(fourth, fifth);

    SeededExpeditionRandom c(100);
    PlayerData third = hero(60, 40, 30, 20);
    ExpeditionManager(c).run(third);
    EXPECT_NE(first.expedition_log, third.expedition_log);
}

}  // namespace
}  // namespace gleam
