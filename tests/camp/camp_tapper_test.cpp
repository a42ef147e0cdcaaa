/*
 * Plays the Camp as a scene: taps, buttons and pointer events go in, and the tests read the
 * labels, the reward bar, the targets, the saved file and the effect nodes. A tap changes the
 * session at once, while projectiles, explosions and the combo drain need frames, so the tests
 * step the harness before looking at those. Pinning critical_chance to 1.0 makes a tap of a new
 * player's tool deal 5, which the tap counts rest on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/text/text_cache.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_button.h"
#include "game/camp/camp_effects.h"
#include "game/camp/tap_breakable.h"
#include "game/camp/tool_bullets.h"
#include "game/core/music_manager.h"
#include "game/core/numberize.h"
#include "game/core/parallax_background.h"
#include "game/core/services.h"
#include "game/core/wallet_panel.h"
#include "tests/camp/camp_fixture.h"

namespace gleam::testing {
namespace {

class CampTapperTest : public CampFixture {
  protected:
    void click(Vec2 at) {
        h_.tree().push_input(InputEvent::mouse_button(at, true));
        h_.tree().push_input(InputEvent::mouse_button(at, false));
        h_.step();
    }
    TextCache text_{h_.world().fonts()};

    // Calls tap() without stepping, so n taps happen between two frames and no projectile moves in
    // the meantime.
    void tap_times(int n) {
        for (int i = 0; i < n; ++i) {
            tapper_->tap();
        }
    }
};

TEST_F(CampTapperTest, EntryShowsGoldMode) {
    start_camp([](PlayerData& r) {
        r.gold = 12.0;
        r.total_gold = 40.0;
    });
    EXPECT_EQ(camp_->currency_type(), TapperMenu::CURRENCY_TYPE::GOLD);
    EXPECT_NE(tapper_->wallet()->MidLabel->text().find(numberize(12.0)), std::string::npos);
    EXPECT_EQ(tapper_->reward_bar()->max_value(), 198.0);
    EXPECT_TRUE(tapper_->gold_button()->is_disabled());
    EXPECT_FALSE(tapper_->xp_button()->is_disabled());
    EXPECT_EQ(music_of(h_.root()).current_song_name, "caves");
    EXPECT_TRUE(root_->cave_bg->is_visible());
    EXPECT_EQ(tapper_->tapper_target()->scene_name(), "Gleamore_t1");
}

// The bar shows the hit points left; the breaking tap brings the next rock, and the broken one
// counts once its explosion has played.
TEST_F(CampTapperTest, FortiethTapBreaksTheFirstRockAndANewOneTakesItsPlace) {
    start_camp();
    tapper_->session().pin({.critical_chance = 1.0});  // no draw exceeds it: every tap deals 5
    TapBreakable* first = tapper_->tapper_target();
    tap_times(39);
    h_.step();
    // 39 taps of 5 make 195 of the 198 hit points, which leaves 3; the fortieth reaches 200.
    EXPECT_EQ(tapper_->reward_bar()->value(), 3.0);
    EXPECT_EQ(root_->player_data.total_gleamore_destroyed, 0);
    double before = root_->player_data.gold;
    tap_times(1);
    EXPECT_NE(tapper_->tapper_target(), first);
    EXPECT_EQ(tapper_->reward_bar()->value(), tapper_->reward_bar()->max_value());
    h_.step();
    EXPECT_EQ(root_->player_data.total_gleamore_destroyed, 1);
    EXPECT_TRUE(first->delete_allowed());
    EXPECT_NE(tapper_->wallet()->MidLabel->text().find(numberize(root_->player_data.gold)),
              std::string::npos);
    EXPECT_GT(root_->player_data.gold, before);
}

// Every tap tells the target's effects its damage and whether it was critical.
TEST_F(CampTapperTest, ACriticalTapReachesTheEffectsDoubled) {
    start_camp();
    double dealt = 0.0;
    bool was_critical = false;
    tapper_->user_tapped.connect([&](double, double dmg, bool critical) {
        dealt = dmg;
        was_critical = critical;
    });
    tapper_->session().pin({.critical_chance = -1.0});
    tapper_->tap();
    EXPECT_TRUE(was_critical);
    EXPECT_DOUBLE_EQ(dealt, 10.0);
}

TEST_F(CampTapperTest, WheelStepsAndPressesNoControlTakesAreTaps) {
    start_camp();
    // Steps of 1 and -2 count by their size, 3 taps, and the right press adds the fourth; its
    // release adds none.
    h_.tree().push_input(InputEvent::wheel({540, 900}, 1));
    h_.tree().push_input(InputEvent::wheel({540, 900}, -2));
    h_.tree().push_input(InputEvent::mouse_button({540, 900}, true, MouseButton::Right));
    h_.tree().push_input(InputEvent::mouse_button({540, 900}, false, MouseButton::Right));
    h_.step();
    EXPECT_EQ(root_->player_data.total_camp_tap_count, 4);
}

TEST_F(CampTapperTest, TheComboLabelShowsTheBoostWhileTheFlameIsLit) {
    start_camp([](PlayerData& r) { r.pickaxe_combo_boost = 3; });
    // The combo drains by 600 a second, so 10 in a frame, before the flame is checked. 810 minus a
    // hair ends just under 800 and stays unlit; 810 ends on 800 and lights; one more frame leaves
    // 790 and it goes out.
    constexpr double kDrainPerFrame = 600.0 / 60.0;
    tapper_->set_combo_value(800.0 + kDrainPerFrame - 1e-9);
    h_.step();
    EXPECT_EQ(tapper_->combo_label()->text(), "1.0x");
    tapper_->set_combo_value(800.0 + kDrainPerFrame);
    h_.step();
    EXPECT_TRUE(tapper_->combo_bar_activated());
    EXPECT_EQ(tapper_->combo_label()->text(), "1.4x");
    h_.step();
    EXPECT_EQ(tapper_->combo_label()->text(), "1.0x");
    EXPECT_DOUBLE_EQ(tapper_->combo_label()->scale().x, 0.14);
}

// The button reaches the auto-tapper, and its caption says which way it stands.
TEST_F(CampTapperTest, TheAutoTapperButtonStopsThePayoutsAndSaysSo) {
    start_camp();
    auto* caption = tapper_->find_as<Label>("AutoClickerButtonCaption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Auto: On");
    tapper_->_on_toggle_auto_gain_pressed();
    EXPECT_EQ(caption->text(), "Auto: Off");
    double start = root_->player_data.gold;
    // Ten seconds off pay nothing, yet they count as time passed, which is why the single frame
    // after switching back on is enough for a payout.
    h_.run_for(10.0);
    EXPECT_EQ(root_->player_data.gold, start);
    tapper_->_on_toggle_auto_gain_pressed();
    EXPECT_EQ(caption->text(), "Auto: On");
    h_.step();
    EXPECT_GT(root_->player_data.gold, start);
    EXPECT_NE(tapper_->wallet()->MidLabel->text().find(numberize(root_->player_data.gold)),
              std::string::npos);
}

TEST_F(CampTapperTest, TheRentedTiersTargetAndCountAreShownUntilTheLastRentalBreaks) {
    start_camp([](PlayerData& r) {
        r.gleamore_tier = 1;
        r.gleamore_rentals = 1;
    });
    tapper_->session().pin({.critical_chance = 1.0});
    EXPECT_EQ(tapper_->tapper_target()->scene_name(), "Gleamore_t2");
    EXPECT_TRUE(tapper_->qty_label()->is_visible());
    EXPECT_EQ(tapper_->qty_label()->text(), "1x");
    tap_times(52);  // 52 x 5 = 260 >= 257
    // 51 taps make only 255, so the last one breaks the rock and uses up the single rental, and
    // the same call already brings the plain one.
    EXPECT_EQ(tapper_->tapper_target()->scene_name(), "Gleamore_t1");
    EXPECT_FALSE(tapper_->qty_label()->is_visible());
}

TEST_F(CampTapperTest, ATierWithNoRentalsLeftShowsThePlainRock) {
    start_camp([](PlayerData& r) {
        r.gleamore_tier = 2;
        r.gleamore_rentals = 0;
    });
    EXPECT_EQ(tapper_->tapper_target()->scene_name(), "Gleamore_t1");
    EXPECT_FALSE(tapper_->qty_label()->is_visible());
}

TEST_F(CampTapperTest, TheComboLabelFollowsTheToolInHand) {
    start_camp([](PlayerData& r) { r.pickaxe_combo_boost = 5; });
    // One frame's drain leaves 990, so the flame is lit with the pickaxe's boost. The sword's own
    // boost was not raised in this record, hence 1.0x after the switch.
    tapper_->set_combo_value(1000.0);
    h_.step();
    EXPECT_EQ(tapper_->combo_label()->text(), "1.8x");
    tapper_->_on_toggle_exp_button_pressed();
    h_.step();
    EXPECT_EQ(tapper_->combo_label()->text(), "1.0x");
}

TEST_F(CampTapperTest, AfterAnOfflineRewardBothWalletLabelsAreCurrent) {
    start_camp([](PlayerData& r) {
        r.gold = 10.0;
        r.experience = 20.0;
    });
    root_->player_data.gold += 300.0;
    root_->player_data.experience += 500.0;
    // The record is written first and the signal sent after; the labels must be right straight
    // after the emit, with no frame stepped. Gold mode is in hand, yet the experience label has to
    // follow too.
    root_->time_away_update.emit();
    EXPECT_NE(tapper_->wallet()->MidLabel->text().find(numberize(310.0)), std::string::npos);
    EXPECT_NE(tapper_->wallet()->LeftLabel->text().find(numberize(520.0)), std::string::npos);
}

TEST_F(CampTapperTest, AHugeSavedToolLevelShowsAndIsSavedAsTheHighestLevel) {
    start_camp([](PlayerData& r) {
        r.pickaxe_level = 1'000'000'000'000;
        r.sword_level = 1'000'000'000'000;
    });
    TapBreakable* rock = tapper_->tapper_target();
    tap_times(3);
    int sparks = 0;
    // Sparks are looked for among the rock's children frame by frame. One node may be counted in
    // several frames, so the total only shows that some were seen.
    for (int i = 0; i < 90; ++i) {
        h_.step();
        for (Node* c : rock->children()) {
            if (auto* s = dynamic_cast<OnHitParticles*>(c)) {
                ++sparks;
                EXPECT_LE(s->settings().amount, 35);
            }
        }
    }
    EXPECT_GT(sparks, 0);
    tapper_->_on_toggle_exp_button_pressed();
    // Leaving saves the record. The level comes back as it went in: the limit applies where it is
    // used, not to what is stored.
    camp_->queue_free();
    h_.step();
    EXPECT_EQ(read_record(main_file()).pickaxe_level, 1'000'000'000'000);
}

TEST_F(CampTapperTest, SwitchingModeSavesFirstAndBringsTheDummies) {
    start_camp([](PlayerData& r) { r.experience = 7.0; });
    tapper_->session().pin({.critical_chance = 1.0});
    tap_times(40);
    double gold = root_->player_data.gold;
    ASSERT_GT(gold, 0.0);
    tapper_->_on_toggle_exp_button_pressed();
    // Read straight after the button's handler, with no frame between, so the save has to happen
    // inside the switch itself.
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, gold);
    EXPECT_EQ(camp_->currency_type(), TapperMenu::CURRENCY_TYPE::EXP);
    EXPECT_EQ(tapper_->tapper_target()->scene_name(), "Dummy_t1");
    EXPECT_EQ(music_of(h_.root()).current_song_name, "fields");
    EXPECT_TRUE(root_->camp_bg->is_visible());
    EXPECT_FALSE(root_->cave_bg->is_visible());
    EXPECT_TRUE(tapper_->xp_button()->is_disabled());
    tap_times(40);
    h_.step();
    EXPECT_EQ(root_->player_data.total_dummies_destroyed, 1);
    EXPECT_NE(tapper_->wallet()->LeftLabel->text().find(numberize(root_->player_data.experience)),
              std::string::npos);
}

// Shops and the away panel change the record, and the wallet shows it.
TEST_F(CampTapperTest, ShopSpendingAndOfflineRewardsShow) {
    start_camp([](PlayerData& r) {
        r.gold = 100.0;
        r.total_gold = 100.0;
    });
    root_->player_data.gold = 60.0;
    // A shop's spending reaches the label through this handler, an offline reward through
    // time_away_update. Each path must show the new balance: 60, and then 60 + 25 = 85.
    tapper_->update_currency_text_handler(60.0);
    EXPECT_NE(tapper_->wallet()->MidLabel->text().find(numberize(60.0)), std::string::npos);
    root_->player_data.gold += 25.0;
    root_->player_data.total_gold += 25.0;
    root_->time_away_update.emit();
    EXPECT_NE(tapper_->wallet()->MidLabel->text().find(numberize(85.0)), std::string::npos);
}

TEST_F(CampTapperTest, LeavingStoresTheRentalsAndSaves) {
    start_camp([](PlayerData& r) {
        r.gleamore_tier = 2;
        r.gleamore_rentals = 5;
    });
    tapper_->session().pin({.critical_chance = 1.0});
    tap_times(78);  // tier 2 holds 198 x 1.95 = 386 hit points: 78 x 5 = 390
    // 77 taps make 385, one short of 386, so just the last tap breaks a rented rock: 5 rentals
    // become 4.
    EXPECT_EQ(tapper_->session().active_rental_qty(), 4);
    camp_->queue_free();
    h_.step();
    PlayerData saved = read_record(main_file());
    EXPECT_EQ(saved.gleamore_rentals, 4);
    EXPECT_EQ(saved.total_camp_tap_count, 78);
}

TEST_F(CampTapperTest, FreedTargetLeavesNoProjectileAfterOneFrame) {
    start_camp();
    tap_times(3);
    h_.step();
    ASSERT_EQ(count_children<PickaxeBullet>(), 3);
    // The first step carries out the queued free; the second gives the projectiles a frame in
    // which their target is gone.
    tapper_->tapper_target()->queue_free();
    h_.step();
    h_.step();
    EXPECT_EQ(count_children<PickaxeBullet>(), 0);
}

TEST_F(CampTapperTest, ProjectilesSpinWithAlternatingSignsAndCrackTheRock) {
    start_camp();
    tapper_->session().pin({.critical_chance = 1.0});
    TapBreakable* rock = tapper_->tapper_target();
    std::vector<int> spins;
    for (int i = 0; i < 4; ++i) {
        tapper_->tap();
        spins.push_back(rock->rotation_dir());
    }
    EXPECT_EQ(spins, (std::vector<int>{-1, 1, -1, 1}));
    std::vector<double> mirrors;
    for (Node* c : tapper_->children()) {
        if (auto* axe = dynamic_cast<PickaxeBullet*>(c)) {
            mirrors.push_back(axe->scale().x);
        }
    }
    EXPECT_EQ(mirrors, (std::vector<double>{-1.0, 1.0, -1.0, 1.0}));
    h_.run_for(1.0);
    EXPECT_EQ(count_children<PickaxeBullet>(), 0);
    // All four have landed, but 4 x 5 = 20 is well below 67, where the first crack comes.
    EXPECT_EQ(rock->third_reached(), 0);
}

TEST_F(CampTapperTest, BreakableCracksAtSixtySevenAndOneThirtyThreeAndNeverHeals) {
    start_camp();
    TapBreakable* rock = tapper_->tapper_target();
    // The first number is the damage total at the time of the tap. A third of 198 is 66, and the
    // crack comes only past it, at 67.
    rock->get_hit(66.0, 5.0);
    EXPECT_EQ(rock->sprite()->frame(), 0);
    rock->get_hit(67.0, 5.0);
    EXPECT_EQ(rock->third_reached(), 1);
    EXPECT_EQ(rock->sprite()->frame(), 1);
    rock->get_hit(65.0, 5.0);  // an earlier tap's projectile landing late
    EXPECT_EQ(rock->sprite()->frame(), 1);
    rock->get_hit(133.0, 5.0);
    EXPECT_EQ(rock->sprite()->frame(), 2);
    EXPECT_FALSE(rock->delete_allowed());
    // The count has already gone back to 0 for the next rock when this one lands, so the stage
    // reached must be kept and not worked out from the number.
    rock->get_hit(0.0, 5.0);  // the breaking tap's projectile
    EXPECT_EQ(rock->third_reached(), 2);
    EXPECT_FALSE(rock->delete_allowed());
}

TEST_F(CampTapperTest, EffectsFreeThemselves) {
    start_camp();
    // Taken before any tap as the figure to return to. 120 taps of at least 5 also break a rock or
    // more, so replaced targets and their explosions have to be gone as well as the projectiles.
    size_t idle = h_.tree().node_count();
    for (int i = 0; i < 120; ++i) {
        tapper_->tap();
        h_.step(2);
    }
    EXPECT_GT(h_.tree().node_count(), idle);
    h_.run_for(3.0);
    EXPECT_EQ(h_.tree().node_count(), idle);
}

TEST_F(CampTapperTest, GrindScreenTakesPressesUntilItsButtonLiftsIt) {
    start_camp();
    GuiRouter router(text_);
    // Attached for this test alone, so that presses are offered to the controls first. The router
    // is a local, so the tree has to let go of it before the body ends.
    h_.tree().set_input_router(&router);
    tapper_->_on_grind_button_pressed();
    h_.step();
    auto* cover = root_->UI_TOP_LAYER->find_as<Control>("black_screen");
    ASSERT_NE(cover, nullptr);
    click({540, 600});
    EXPECT_EQ(root_->player_data.total_camp_tap_count, 0);
    click({540, 955});
    h_.step();
    EXPECT_EQ(root_->UI_TOP_LAYER->find("black_screen"), nullptr);
    click({540, 900});
    EXPECT_EQ(root_->player_data.total_camp_tap_count, 1);
    h_.tree().set_input_router(nullptr);
}

}  // namespace
}  // namespace gleam::testing
