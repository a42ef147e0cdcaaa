/*
 * Plays challenge runs from the camp and checks how they end and what they pay. A test prepares
 * the player record, starts a run on the harness clock, breaks levels or lets time pass, then
 * compares the run, its summary, the record in memory and the save files. A run that times out or
 * reaches its level limit pays its earnings and records its level; one that is quit or left does
 * neither, though boss loot is already kept. The record must be prepared before the run starts,
 * because the run takes its limits from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/challenge/challenge_countdown.h"
#include "game/challenge/challenge_target.h"
#include "game/core/music_manager.h"
#include "game/core/numberize.h"
#include "game/core/parallax_background.h"
#include "tests/challenge/challenge_fixture.h"

namespace gleam::testing {
namespace {

class ChallengeRunTest : public ChallengeFixture {
  protected:
    // An item the record does not hold reads as 0, so the tests can ask for loot that was not won.
    int64_t held(const std::string& name) const {
        auto it = root_->player_data.inventory.find(name);
        return it == root_->player_data.inventory.end() ? 0 : item_quantity(it->second);
    }
    // Reads through the run's summary panel, which is null until the run has ended, so the tests
    // assert it first.
    std::string summary_text(const char* path) const {
        return run()->summary()->find_as<Label>(path)->text();
    }
    // Pickaxe and sword at level 10 and power 60: a few taps break any level.
    static void strong(PlayerData& r) {
        r.pickaxe_level = 10;
        r.sword_level = 10;
        r.power = 60;
        r.endurance = 20;
    }
};

TEST_F(ChallengeRunTest, ARunWithoutTapsTimesOutAndRecordsItsLevel) {
    start_camp([](PlayerData& r) { r.gold = 7.0; });
    ActiveExpeditionManager* r = start_run();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->total_time, 13);
    EXPECT_EQ(r->levelLimit, 9);
    EXPECT_EQ(r->taps_until_reward, 245);
    EXPECT_EQ(music_of(*root_).current_song_name, "battle");

    // The 13-second timer counts down: 7 seconds leave 6, still calm, and the next second leaves
    // 5, where the countdown turns urgent.
    h_.run_for(7.0);
    EXPECT_EQ(r->timer, 6);
    EXPECT_FALSE(r->countdown()->urgent());
    h_.run_for(1.0);
    EXPECT_EQ(r->countdown()->time_label()->text(), "00:05");
    EXPECT_TRUE(r->countdown()->urgent());
    EXPECT_EQ(r->summary(), nullptr);

    h_.run_for(5.5);
    ASSERT_NE(r->summary(), nullptr);
    EXPECT_FALSE(r->expedition_is_active);
    EXPECT_EQ(summary_text("TotalTime"), "Total Time: 00:13");
    EXPECT_EQ(summary_text("TotalExp"), "Total GOLD: 0.0");
    EXPECT_EQ(summary_text("TotalTaps"), "Total Taps: 0");
    EXPECT_TRUE(r->summary()->find_as<Control>("Highscore")->is_visible());
    EXPECT_EQ(summary_text("Highscore/Num"), "1");

    r->tap();
    EXPECT_EQ(r->total_taps, 0);
    // The pay and the records reach the main file, which the loader reads first.
    PlayerData saved = read_record(main_file());
    EXPECT_EQ(saved.active_tapper_highscore, 1);
    EXPECT_EQ(saved.highest_floor_gold, 1);
    EXPECT_DOUBLE_EQ(saved.gold, 7.0);
    EXPECT_EQ(read_record(backup_file()).active_tapper_highscore, 1);
}

TEST_F(ChallengeRunTest, EightBreaksReachTheLevelLimitBeforeTheFirstBoss) {
    start_camp([](PlayerData& r) { r.active_tapper_highscore = 20; });
    ActiveExpeditionManager* r = start_run();
    ASSERT_NE(r, nullptr);
    r->tap();
    EXPECT_DOUBLE_EQ(r->reward_count, 5.0);
    // The bar shows what is left of the level: 245 less the 5 just dealt is 240.
    EXPECT_DOUBLE_EQ(r->reward_bar()->value(), 240.0);
    h_.run_for(0.8);
    // The hit shows the run's whole damage, not the camp's real one.
    std::vector<std::string> shown;
    for (Node* c : r->tapper_target->children()) {
        if (c->type_name() == "DamageLabel") {
            shown.push_back(c->find_as<Label>("Label")->text());
        }
    }
    EXPECT_EQ(shown, std::vector<std::string>{"5"});
    // A roll above CRITICAL_CHANCE is a critical, so -1 forces one, worth 10 here and taking the
    // count from 5 to 15; 1 then rules them out for the rest of the test.
    r->CRITICAL_CHANCE = -1.0;
    r->tap();
    EXPECT_DOUBLE_EQ(r->reward_count, 15.0);
    r->CRITICAL_CHANCE = 1.0;

    // Together with the 0.8 seconds above this makes 3.8, which the summary shows as 00:03: the
    // fraction is dropped.
    h_.run_for(3.0);
    // Without key items the limit is 9, so eight breaks from level 1 end the run just short of the
    // boss at 10. Hence no shard and a stage of 0.
    for (int i = 0; i < 8; ++i) {
        break_level(*r);
    }
    EXPECT_EQ(r->levelCounter, 9);
    EXPECT_TRUE(r->limitReached);
    EXPECT_EQ(r->stage, 0);
    ASSERT_NE(r->summary(), nullptr);
    EXPECT_EQ(summary_text("TotalTime"), "Total Time: 00:03");
    EXPECT_EQ(summary_text("Regular/Label"), "Level limit reached");
    EXPECT_GT(r->experienceCounter, 0.0);
    EXPECT_DOUBLE_EQ(root_->player_data.gold, r->experienceCounter);
    EXPECT_DOUBLE_EQ(root_->player_data.total_gold, r->experienceCounter);
    EXPECT_EQ(held("Gleamore Shard"), 0);
    // Level 9 does not beat the stored high score of 20, which stands, while the floor record for
    // gold is kept apart from it and takes the 9.
    EXPECT_EQ(root_->player_data.highest_floor_gold, 9);
    EXPECT_EQ(root_->player_data.active_tapper_highscore, 20);
}

TEST_F(ChallengeRunTest, NineKeyItemsClimbPastTheLastBossToLevelNinetyOne) {
    start_camp([](PlayerData& r) {
        strong(r);
        give_key_items(r, 9);
        r.active_tapper_highscore = 91;
    });
    ActiveExpeditionManager* r = start_run();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->levelLimit, 91);
    // Breaks levels until the run ends itself at the limit. The bosses stand at 10, 20 and so on
    // to 90, nine in all, and each must come with the boss background.
    while (r->expedition_is_active) {
        if (r->levelCounter % 10 == 0) {
            EXPECT_TRUE(r->is_boss);
            EXPECT_TRUE(root_->boss_bg->is_visible()) << r->levelCounter;
        }
        break_level(*r);
    }
    EXPECT_EQ(r->levelCounter, 91);
    EXPECT_EQ(r->stage, 9);
    EXPECT_TRUE(r->limitReached);
    // The tenth tier is named but never spawned, and the bar keeps the last boss's icon.
    EXPECT_EQ(r->look().target, "Gleamore_t10");
    auto* last = dynamic_cast<ChallengeTarget*>(r->tapper_target);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->scene_name(), "Gleamore_boss_t9");
    EXPECT_EQ(last->picture(), "GLEAMORE_BOSS_9");
    EXPECT_EQ(r->reward_bar()->find_as<TextureRect>("icon")->texture(),
              art_.get("BOSS_GLEAMORE_ICON_9"));
    EXPECT_EQ(held("Gleamore Shard"), 60);
    EXPECT_EQ(held("Gleamore Chunk"), 32);
    EXPECT_EQ(held("Gleamore Slab"), 17);
    ASSERT_NE(r->summary(), nullptr);
    EXPECT_EQ(summary_text("Regular/Label"), "CONGRATULATIONS!");
    EXPECT_EQ(read_record(main_file()).highest_floor_gold, 91);
}

TEST_F(ChallengeRunTest, QuittingPaysNothingButTheBossLootStays) {
    start_camp([](PlayerData& r) {
        strong(r);
        give_key_items(r, 1);
        r.gold = 3.0;
    });
    ActiveExpeditionManager* r = start_run();
    ASSERT_NE(r, nullptr);
    // Nine breaks lead from level 1 to the first boss at 10; one key item raises the limit to 19,
    // so the run goes on past it.
    for (int i = 0; i < 9; ++i) {
        break_level(*r);
    }
    EXPECT_EQ(r->levelCounter, 10);
    EXPECT_TRUE(root_->boss_bg->is_visible());
    // Shown over the cave, the arena is drawn after it.
    std::vector<Node*> drawn = root_->children();
    // Gives a node's position in the snapshot of the root's children. Positions compare only
    // within one vector, and a later child is drawn over an earlier one.
    auto place = [&drawn](Node* n) { return std::find(drawn.begin(), drawn.end(), n); };
    EXPECT_GT(place(root_->boss_bg), place(root_->cave_bg));
    EXPECT_GT(place(root_->boss_bg), place(root_->camp_bg));
    EXPECT_EQ(r->tapper_target->scene_name(), "Gleamore_boss_t1");
    break_level(*r);
    EXPECT_FALSE(root_->boss_bg->is_visible());
    EXPECT_EQ(held("Gleamore Shard"), 1);
    // Boss loot reaches the main file while the run is still going, so quitting does not lose it.
    EXPECT_EQ(read_record(main_file()).inventory.size(), root_->player_data.inventory.size());
    double earned = r->experienceCounter;
    EXPECT_GT(earned, 0.0);

    camp_->toggleMode();
    h_.step();
    EXPECT_EQ(camp_->mode(), TapperMenu::MODE::ACTIVE);
    ASSERT_NE(camp_->tapper(), nullptr);
    EXPECT_EQ(held("Gleamore Shard"), 1);
    EXPECT_EQ(root_->player_data.active_tapper_highscore, 0);
    EXPECT_EQ(root_->player_data.highest_floor_gold, 0);
    PlayerData saved = read_record(main_file());
    EXPECT_DOUBLE_EQ(saved.gold, root_->player_data.gold);
    EXPECT_LT(saved.gold, 3.0 + earned);
}

TEST_F(ChallengeRunTest, LeavingTheCampDuringARunPaysNothingOfIt) {
    start_camp([](PlayerData& r) {
        strong(r);
        r.gold = 3.0;
    });
    ActiveExpeditionManager* r = start_run();
    ASSERT_NE(r, nullptr);
    for (int i = 0; i < 4; ++i) {
        break_level(*r);
    }
    ASSERT_GT(r->experienceCounter, 0.0);
    camp_->_on_expedition_button_pressed();
    h_.run_for(1.0);
    EXPECT_EQ(dynamic_cast<TapperMenu*>(root_->instancedMenu()), nullptr);
    EXPECT_LT(root_->player_data.gold, 4.0);
    EXPECT_EQ(root_->player_data.active_tapper_highscore, 0);
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, root_->player_data.gold);
}

TEST_F(ChallengeRunTest, AnExperienceRunHitsDummiesAndItsBossPaysWoodAndStone) {
    start_camp([](PlayerData& r) {
        strong(r);
        give_key_items(r, 1);
    });
    tapper_->_on_toggle_exp_button_pressed();
    ActiveExpeditionManager* r = start_run();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type, "exp");
    EXPECT_EQ(r->tapper_target->scene_name(), "Dummy_t1");
    EXPECT_FALSE(r->tapper_target->is_gleamore());
    // Nine breaks reach the boss at level 10 and the tenth beats it, leading to level 11 and the
    // second dummy tier.
    for (int i = 0; i < 10; ++i) {
        break_level(*r);
    }
    EXPECT_EQ(held("Wood"), 1);
    EXPECT_EQ(held("Stone"), 1);
    EXPECT_EQ(r->tapper_target->scene_name(), "Dummy_t2");
    double earned = r->experienceCounter;
    // No tap follows, so the earnings read above are final; waiting half a second past the timer
    // ends the run and pays them as experience, not gold.
    h_.run_for(static_cast<double>(r->timer) + 0.5);
    ASSERT_NE(r->summary(), nullptr);
    EXPECT_DOUBLE_EQ(root_->player_data.experience, earned);
    EXPECT_EQ(root_->player_data.highest_floor_exp, 11);
    EXPECT_EQ(summary_text("TotalExp"), "Total XP: " + real_to_display_text(earned));
    EXPECT_DOUBLE_EQ(root_->player_data.gold, 0.0);
}

TEST_F(ChallengeRunTest, TheComboLabelShowsTheBoostWhileTapsPayMore) {
    start_camp([](PlayerData& r) { r.pickaxe_combo_boost = 2; });
    ActiveExpeditionManager* r = start_run();
    ASSERT_NE(r, nullptr);
    r->set_combo_value(900.0);
    h_.step();
    EXPECT_TRUE(r->combo().lit());
    EXPECT_EQ(r->combo_label()->text(), "1.2x");
    r->tap();
    // 1.1 is the reward factor of a level 1 tool and 1.2 the combo factor at boost 2, the number
    // the label shows; the bonus is their product, 1.32.
    EXPECT_DOUBLE_EQ(r->combo_bonus, 1.1 * 1.2);
    h_.run_for(1.0);
    EXPECT_FALSE(r->combo().lit());
    EXPECT_EQ(r->combo_label()->text(), "1.0x");
}

}  // namespace
}  // namespace gleam::testing
