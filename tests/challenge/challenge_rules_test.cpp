/*
 * Checks the rules of a challenge run as plain functions, from its limits to the final payment,
 * with no scene. Level and stage belong together: a boss stands on every tenth level and raises
 * the stage, which then sets the hit points, looks and rewards of the levels after it. Loot and
 * payment tests work on a PlayerData of their own and compare it before and after, with a
 * recording notifier catching the toasts. Many expected numbers are results of a short formula cut
 * down to a whole number.
 */
#include "game/challenge/challenge_rules.h"

#include <gtest/gtest.h>

#include "game/core/formulas.h"
#include "game/data/item_records.h"
#include "tests/data/recording_notifier.h"

namespace gleam::testing {
namespace {

namespace cr = challenge_rules;

int64_t held(const PlayerData& r, const std::string& name) {
    auto it = r.inventory.find(name);
    // A missing item reads as 0, so a test can ask for a name without first checking that it was
    // paid.
    return it == r.inventory.end() ? 0 : item_quantity(it->second);
}

TEST(ChallengeLimits, TimeGrowsWithEnduranceAndTheLevelLimitWithKeyItems) {
    struct Case {
        int64_t endurance;
        int64_t seconds;
    };
    // The seconds are 10 + 3.5 x endurance without the fraction: 1 gives 13.5 and so 13, 3 gives
    // 20.5 and so 20.
    for (Case c : {Case{1, 13}, {2, 17}, {3, 20}, {10, 45}, {60, 220}}) {
        EXPECT_EQ(get_challenge_mode_time(c.endurance), c.seconds) << c.endurance;
    }
    struct Keys {
        int64_t key_items;
        int64_t limit;
    };
    // Each key item adds ten levels to the first 9. Nine of them would give 99, but the limit
    // stops at 91.
    for (Keys k : {Keys{0, 9}, {1, 19}, {4, 49}, {8, 89}, {9, 91}}) {
        EXPECT_EQ(get_challenge_mode_level_limit(k.key_items), k.limit) << k.key_items;
    }
}

TEST(ChallengeLevels, HitPointsOfLevelsAndBosses) {
    struct Case {
        int64_t level;
        int64_t stage_before;
        int64_t hp;
        bool boss;
        int64_t stage_after;
    };
    // The stage passed in is the one before the level. Level 10 still gets 0 and hands back 1,
    // which level 11 then needs: 200 + 310 x 1 + 45 x 1 = 555.
    for (Case c : {Case{1, 0, 245, false, 0},
                   {2, 0, 290, false, 0},
                   {9, 0, 605, false, 0},
                   {10, 0, 989, true, 1},
                   {11, 1, 555, false, 1},
                   {19, 1, 915, false, 1},
                   {21, 2, 865, false, 2},
                   {89, 8, 3085, false, 8},
                   {90, 8, 6773, true, 9}}) {
        cr::LevelSetup s = cr::level_setup(c.level, c.stage_before);
        EXPECT_EQ(s.hit_points, c.hp) << "level " << c.level;
        EXPECT_EQ(s.is_boss, c.boss) << "level " << c.level;
        EXPECT_EQ(s.stage, c.stage_after) << "level " << c.level;
    }
}

TEST(ChallengeLevels, ClimbingFromLevelOneGivesEveryBossItsHitPoints) {
    int64_t stage = 0;
    for (int64_t level = 1; level <= 90; ++level) {
        cr::LevelSetup s = cr::level_setup(level, stage);
        // Feeding the stage back is what a climb depends on; only then does it agree with level /
        // 10 in the formula below.
        stage = s.stage;
        if (s.is_boss) {
            int64_t k = level / 10;
            EXPECT_EQ(stage, k);
            // The half is cut off, not rounded up: boss 1 has 989.5 and so 989, boss 9 has 6773.5
            // and so 6773.
            EXPECT_EQ(s.hit_points, static_cast<int64_t>(266.5 + 723.0 * k)) << "boss " << k;
        } else {
            int64_t r = level % 10, st = level / 10;
            EXPECT_EQ(s.hit_points, 200 + 310 * st + 45 * r) << "level " << level;
        }
    }
}

TEST(ChallengeLevels, TargetsByLevelAndMode) {
    struct Case {
        int64_t level;
        int64_t stage;
        bool gold;
        bool reset;
        const char* target;
        const char* explosion;
        const char* icon;
        bool exists;
    };
    // Names count from 1 and the stage from 0, so stage 2 gives boss 3. With reset set, level 15
    // shows the first tier although its stage is 1. A gold boss shares the explosion of the
    // ordinary rock, while a dummy boss has its own. Stage 9 yields a well-formed name for a tenth
    // tier that does not exist, so look_exists has to be asked before such a look is used.
    for (Case c : {
             Case{1, 0, true, true, "Gleamore_t1", "gleamoreExplosion_t1", "GLEAMORE_SHARD_ICON_1",
                  true},
             {10, 0, true, false, "Gleamore_boss_t1", "gleamoreExplosion_t1",
              "BOSS_GLEAMORE_ICON_1", true},
             {11, 1, true, false, "Gleamore_t2", "gleamoreExplosion_t2", "GLEAMORE_SHARD_ICON_2",
              true},
             {15, 1, true, true, "Gleamore_t1", "gleamoreExplosion_t1", "GLEAMORE_SHARD_ICON_1",
              true},
             {30, 2, false, false, "Dummy_boss_3", "DummyBossExplosion_3", "BOSS_DUMMY_ICON_BAR_3",
              true},
             {45, 4, false, false, "Dummy_t5", "DummyExplosion_t5", "DUMMY_ICON_5", true},
             {91, 9, true, false, "Gleamore_t10", "gleamoreExplosion_t10", "GLEAMORE_SHARD_ICON_10",
              false},
         }) {
        cr::TargetLook look = cr::target_look(c.level, c.stage, c.gold, c.reset);
        EXPECT_EQ(look.target, c.target) << c.level;
        EXPECT_EQ(look.explosion, c.explosion) << c.level;
        EXPECT_EQ(look.icon, c.icon) << c.level;
        EXPECT_EQ(cr::look_exists(look), c.exists) << c.level;
    }
}

TEST(ChallengeTaps, DamageIsWholeAndRewardsRoundHalvesAway) {
    // The second argument adds 7 percent a point: 5 x 1.07 is the 5.35 noted here.
    EXPECT_EQ(cr::tap_damage(1.0, 1), 5);    // 5.35
    EXPECT_EQ(cr::tap_damage(2.0, 10), 17);  // 5 x 2 x 1.7
    EXPECT_EQ(cr::tap_damage(1.0, 0), 5);
    // Tool level 1, no combo: 1.2 to 2.0 x 1.1.
    EXPECT_EQ(cr::break_reward(1.2, 1.1, 1.0, 0), 1.0);
    EXPECT_EQ(cr::break_reward(2.0, 1.1, 1.0, 0), 2.0);
    EXPECT_EQ(cr::break_reward(1.5, 1.0, 1.0, 0), 2.0);
    // This case settles the rounding, because 1.5 becomes 2 under either rule and only 2.5 tells
    // them apart.
    EXPECT_EQ(cr::break_reward(2.5, 1.0, 1.0, 0), 3.0);  // away from zero, not to even
    // A lit combo pays 1.1 x the boost; every boss reached adds 0.85.
    EXPECT_EQ(cr::break_reward(2.0, 1.1, 1.1 * 1.2, 0), 3.0);
    // 2.0 x 1.1 x (1 + 0.85) for one boss reached. The combo case before it is 2.2 x 1.32 = 2.904,
    // paid as 3.
    EXPECT_EQ(cr::break_reward(2.0, 1.1, 1.0, 1), 4.0);  // 4.07
}

TEST(ChallengeTaps, TheLimitIsTheLevelLimitOrTheAbsoluteOne) {
    EXPECT_FALSE(cr::limit_reached(8, 9));
    EXPECT_TRUE(cr::limit_reached(9, 9));
    EXPECT_FALSE(cr::limit_reached(90, 91));
    EXPECT_TRUE(cr::limit_reached(91, 91));
    // A level limit above 91 does not help: the absolute limit ends the run first.
    EXPECT_TRUE(cr::limit_reached(91, 99));
}

TEST(ChallengeTaps, TheRunsComboFillsInEightTapsAndDrainsFiveHundredASecond) {
    // The run passes its own rates to the meter that the Camp also uses; there an empty bar needs
    // sixteen taps to light, here eight.
    tap_rules::ComboMeter combo{cr::kComboRates};
    for (int i = 0; i < 7; ++i) {
        combo.add_tap(1.0);
    }
    EXPECT_FALSE(combo.lit());
    combo.add_tap(1.0);
    EXPECT_TRUE(combo.lit());
    combo.drain(0.5);
    // Eight taps bring exactly 800, and half a second at 500 a second takes 250 off.
    EXPECT_EQ(combo.value(), 550.0);
}

TEST(ChallengeBossLoot, AGoldBossPaysItsOreWithOneToastPerItem) {
    PlayerData r;
    RecordingNotifier toasts(r);
    const ChallengeLootTable& table = challenge_loot_table();
    cr::pay_boss_loot(r, table, true, 2);
    // Boss 2 gives three shards, one chunk and no slab. An amount of zero must not raise a toast,
    // so just two are expected.
    EXPECT_EQ(held(r, "Gleamore Shard"), 3);
    EXPECT_EQ(held(r, "Gleamore Chunk"), 1);
    EXPECT_EQ(toasts.toasts,
              (std::vector<RecordedToast>{toast("Gleamore Shard", 3), toast("Gleamore Chunk", 1)}));
    cr::pay_boss_loot(r, table, true, 9);
    // Payments add up: 3 from boss 2 and 15 from boss 9.
    EXPECT_EQ(held(r, "Gleamore Shard"), 18);
    EXPECT_EQ(held(r, "Gleamore Slab"), 7);
}

TEST(ChallengeBossLoot, AnExperienceBossPaysWoodAndStoneAndAnUnknownBossNothing) {
    PlayerData r;
    RecordingNotifier toasts(r);
    const ChallengeLootTable& table = challenge_loot_table();
    cr::pay_boss_loot(r, table, false, 4);
    EXPECT_EQ(held(r, "Wood"), 5);
    EXPECT_EQ(held(r, "Stone"), 5);
    PlayerData before = r;
    // Bosses count from 1 to 9, so 10 and 0 lie just outside the table on either side. Neither may
    // change the inventory or raise a toast, and the two toasts counted below are those for wood
    // and stone.
    cr::pay_boss_loot(r, table, false, 10);
    cr::pay_boss_loot(r, table, true, 0);
    EXPECT_EQ(r.inventory, before.inventory);
    EXPECT_EQ(toasts.toasts.size(), 2u);
}

TEST(ChallengeBossLoot, TheLootViewRevealsOnlyTheBossesReached) {
    const ChallengeLootTable& table = challenge_loot_table();
    PlayerData r;
    r.highest_floor_gold = 25;
    // Floor 25 lies past the bosses of levels 10 and 20, hence 2. Gold and experience keep
    // separate best floors, so the other mode still stands at 0.
    ASSERT_EQ(cr::highest_stage_cleared(r, true), 2);
    ASSERT_EQ(cr::highest_stage_cleared(r, false), 0);
    // The seven rows left of nine once two bosses are known; the tests put the first two rows in
    // front.
    std::string hidden7 = "?\n?\n?\n?\n?\n?\n?\n";
    cr::LootColumns ore = cr::loot_columns(table, true, 2);
    EXPECT_EQ(ore[0], "1\n3\n" + hidden7);
    EXPECT_EQ(ore[1], "0\n1\n" + hidden7);
    EXPECT_EQ(ore[2], "0\n0\n" + hidden7);

    // The experience table fills two columns, so the third stays an empty text without even
    // question marks.
    cr::LootColumns none = cr::loot_columns(table, false, 0);
    EXPECT_EQ(none[0], "?\n?\n" + hidden7);
    EXPECT_EQ(none[1], none[0]);
    EXPECT_EQ(none[2], "");

    // A best run that reached the boss of level 10 without beating it still reveals boss 1.
    r.highest_floor_exp = 10;
    cr::LootColumns first = cr::loot_columns(table, false, cr::highest_stage_cleared(r, false));
    EXPECT_EQ(first[0], "1\n?\n" + std::string("?\n?\n?\n?\n?\n?\n?\n"));
    // Stage 9 uncovers the whole column. Its last row is the 7 slabs that boss 9 paid in the loot
    // test above.
    EXPECT_EQ(cr::loot_columns(table, true, 9)[2], "0\n0\n0\n0\n1\n2\n3\n4\n7\n");
}

TEST(ChallengeSummary, TheFirstCaseThatHoldsDecidesTheView) {
    struct Case {
        int64_t score;
        int64_t best;
        bool limit;
        cr::SummaryView view;
        const char* text;
    };
    // A new best is asked first and needs a strictly higher score: 9 over 2 wins even at the level
    // limit, while 91 equal to 91 falls through to the limit. There, 91 earns the congratulation
    // and a lower limit the plain text. What remains shows the old best, also when it was
    // equalled.
    for (Case c : {
             Case{3, 0, false, cr::SummaryView::NewBest, ""},
             {9, 2, true, cr::SummaryView::NewBest, ""},
             {91, 91, true, cr::SummaryView::LimitReached, "CONGRATULATIONS!"},
             {9, 20, true, cr::SummaryView::LimitReached, "Level limit reached"},
             {5, 12, false, cr::SummaryView::Best, "Best: 12"},
             {5, 5, false, cr::SummaryView::Best, "Best: 5"},
         }) {
        EXPECT_EQ(cr::summary_view(c.score, c.best, c.limit), c.view) << c.score << "/" << c.best;
        EXPECT_EQ(cr::summary_regular_text(c.score, c.best, c.limit), c.text) << c.score;
    }
}

TEST(ChallengeSummary, TimesReadAsMinutesAndSeconds) {
    EXPECT_EQ(cr::format_time_label(45), "00:45");
    EXPECT_EQ(cr::format_time_label(125), "02:05");
    EXPECT_EQ(cr::format_time_label(13), "00:13");
    EXPECT_EQ(cr::run_time_shown(45, 0, false), 45);
    // With the flag set, the second argument is taken off the first: 45 - 20 = 25.
    EXPECT_EQ(cr::run_time_shown(45, 20, true), 25);
}

TEST(ChallengePayment, AFinishedRunPaysItsModeAndKeepsTheBestRecords) {
    PlayerData r;
    r.gold = 10.0;
    r.total_gold = 100.0;
    r.active_tapper_highscore = 30;
    r.highest_floor_gold = 12;
    cr::pay_finished_run(r, true, 57.0, 20);
    EXPECT_DOUBLE_EQ(r.gold, 67.0);
    EXPECT_DOUBLE_EQ(r.total_gold, 157.0);
    EXPECT_EQ(r.highest_floor_gold, 20);
    // The high score covers both modes and is only ever raised: floor 20 leaves it at 30, although
    // it is a new best for gold, and floor 41 lifts it in the experience run below.
    EXPECT_EQ(r.active_tapper_highscore, 30);
    EXPECT_EQ(r.highest_floor_exp, 0);
    EXPECT_DOUBLE_EQ(r.experience, 0.0);

    // Paid into the same record on purpose, to show that an experience run leaves the gold of the
    // first one alone.
    cr::pay_finished_run(r, false, 12.0, 41);
    EXPECT_DOUBLE_EQ(r.experience, 12.0);
    EXPECT_DOUBLE_EQ(r.total_experience, 12.0);
    EXPECT_EQ(r.highest_floor_exp, 41);
    EXPECT_EQ(r.active_tapper_highscore, 41);
    EXPECT_DOUBLE_EQ(r.gold, 67.0);
}

}  // namespace
}  // namespace gleam::testing
