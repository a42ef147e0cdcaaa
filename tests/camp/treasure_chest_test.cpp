/*
 * Plays the Camp's tapper until treasure chests appear and checks what they replace, pay, announce
 * and leave behind in the player record. The fixture pins the session's random odds, then counts
 * breaks through the bar_filled signal, and the tests tap until that count moves. A break may
 * bring a chest in place of the next rock, and breaking or removing that chest leads back to
 * ordinary targets. The last test skips the tapping and asks for the reward directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"
#include "game/camp/treasure_chest.h"
#include "game/core/services.h"
#include "game/core/utils.h"
#include "game/core/wallet_panel.h"
#include "tests/camp/camp_fixture.h"

namespace gleam::testing {
namespace {

class TreasureChestTest : public CampFixture {
  protected:
    // Has to run before break_once: without the connection made here breaks_ would stay the same
    // and the tapping loop would not end. A critical bar of 1.0 keeps taps plain, and negative
    // odds cannot be met by a draw.
    void start(const std::function<void(PlayerData&)>& prepare = {}) {
        start_camp(prepare);
        tapper_->session().pin({.critical_chance = 1.0, .pup_odds = -1.0});
        tapper_->bar_filled.connect([this] { ++breaks_; });
    }
    // Taps until the current target breaks; with `chest` the break brings a chest for sure.
    void break_once(bool chest = false) {
        int before = breaks_;
        while (breaks_ == before) {
            if (chest) {
                // Pinned before each tap because the loop cannot tell beforehand which tap will be
                // the breaking one.
                tapper_->session().pin({.treasure_odds = 1.0});
            }
            tapper_->tap();
        }
    }
    TreasureChest* live_chest() const {
        for (Node* c : tapper_->children()) {
            auto* box = dynamic_cast<TreasureChest*>(c);
            // A chest that may be deleted can still hang in the tree, so it is passed over. The
            // result is null when no other chest is there.
            if (box && !box->delete_allowed()) {
                return box;
            }
        }
        return nullptr;
    }
    std::deque<NotificationEntry>& toasts() { return utils_of(h_.root()).notifications; }

    int breaks_ = 0;
};

TEST_F(TreasureChestTest, ChestTakesTheNextTargetsPlaceAndTheWalletShowsThePayoutAtOnce) {
    start();
    break_once(true);
    TreasureChest* box = live_chest();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(tapper_->chest(), box);
    // Twice the level 1 threshold of 198.
    EXPECT_DOUBLE_EQ(box->max_hp(), 396.0);
    EXPECT_EQ(tapper_->reward_bar()->max_value(), 396.0);
    EXPECT_EQ(tapper_->reward_icon()->texture(), art_.get("TREASURE_CHEST_ICON"));
    EXPECT_FALSE(tapper_->qty_label()->is_visible());
    h_.step();
    EXPECT_EQ(count_children<TapBreakable>(), 2) << "the broken rock and the chest, no new rock";
    double paid = root_->player_data.gold;
    ASSERT_GT(paid, 0.0);
    EXPECT_NE(tapper_->wallet()->MidLabel->visible_text().find(std::to_string(int(paid))),
              std::string::npos);

    // A switch takes the chest away and saves the payout of the break that brought it.
    tapper_->_on_toggle_exp_button_pressed();
    h_.step();
    EXPECT_EQ(live_chest(), nullptr);
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, paid);
    // A broken chest counts as a dummy even while gold is being earned, so zero shows that the
    // switch removed the chest without breaking it.
    EXPECT_EQ(root_->player_data.total_dummies_destroyed, 0);
}

TEST_F(TreasureChestTest, RentedTierChestHasTheTiersHitPointsAndTheRentedRockComesBack) {
    start([](PlayerData& r) {
        r.gleamore_tier = 1;
        r.gleamore_rentals = 2;
    });
    break_once(true);
    ASSERT_NE(live_chest(), nullptr);
    EXPECT_DOUBLE_EQ(live_chest()->max_hp(), 514.0);  // 257 x 2
    // Keeps the chest's own break from bringing another chest, so that the rented rock can return.
    tapper_->session().pin({.treasure_odds = -1.0});
    break_once();
    h_.step();
    // Two breaks give a count of one: the chest counts here, the gold rock does not.
    EXPECT_EQ(root_->player_data.total_dummies_destroyed, 1);
    EXPECT_EQ(tapper_->qty_label()->text(), "1x");
    EXPECT_TRUE(tapper_->qty_label()->is_visible());
    // The tier in the record starts at 0 and the names start at 1, so tier 1 shows icon 2 and
    // target t2.
    EXPECT_EQ(tapper_->reward_icon()->texture(), art_.get("GLEAMORE_SHARD_ICON_2"));
    EXPECT_EQ(tapper_->tapper_target()->scene_name(), "Gleamore_t2");
}

TEST_F(TreasureChestTest, ExperienceChestPaysExperienceAndSaysXp) {
    start();
    tapper_->_on_toggle_exp_button_pressed();
    h_.step();
    break_once(true);
    ASSERT_TRUE(tapper_->session().chest_spawn());
    double before = root_->player_data.experience;
    // With the older toasts gone, the front entry is the first one that the chest's break adds.
    toasts().clear();
    tapper_->session().pin({.treasure_odds = -1.0});
    break_once();
    ASSERT_FALSE(toasts().empty());
    const std::string gained = toasts().front().name;
    h_.step();
    // Must hold before the text is cut up: the prefix guarantees enough characters for both substr
    // calls. The number starts at index 7, and stoll stops at the space before XP.
    ASSERT_EQ(gained.rfind("Gained ", 0), 0u) << gained;
    EXPECT_EQ(gained.substr(gained.size() - 4), " XP!");
    int64_t reward = std::stoll(gained.substr(7));
    EXPECT_GE(reward, 12);
    EXPECT_LE(reward, 26);
    // The break pays its own experience besides the chest's reward, at least 3 at level 1 with the
    // lowest draw of 1.2.
    EXPECT_GE(root_->player_data.experience - before, static_cast<double>(reward) + 3.0);
    EXPECT_EQ(root_->player_data.gold, 0.0);
    EXPECT_EQ(root_->player_data.total_dummies_destroyed, 2);
    EXPECT_EQ(root_->player_data.total_gleamore_destroyed, 0);
}

TEST_F(TreasureChestTest, SecretCompanionComesOnceAndItsToastLeadsTheRest) {
    start([](PlayerData& r) {
        r.luck = 30;
        r.collector = 15;
    });
    int found = 0;
    for (int i = 0; i < 600; ++i) {
        // No frame runs inside the loop, so the toasts of one reward are those from this index on:
        // perhaps the companion, then the gain, then items with a quantity.
        size_t from = toasts().size();
        tapper_->treasure_reward();
        ASSERT_GT(toasts().size(), from);
        size_t gained = from;
        if (toasts()[from].name == "Fuzzlet") {
            ++found;
            EXPECT_EQ(toasts()[from].qty, 0);
            gained = from + 1;
        }
        ASSERT_LT(gained, toasts().size());
        EXPECT_EQ(toasts()[gained].name.rfind("Gained ", 0), 0u) << toasts()[gained].name;
        EXPECT_EQ(toasts()[gained].qty, 0);
        for (size_t t = gained + 1; t < toasts().size(); ++t) {
            EXPECT_GE(toasts()[t].qty, 1) << toasts()[t].name;
        }
    }
    // 600 rewards give the companion room to turn up and, once found, to show that it does not
    // come again.
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(root_->player_data.secret_fuzzlet);
    EXPECT_EQ(root_->player_data.check_item_quantity("Fuzzlet"), 1);
}

}  // namespace
}  // namespace gleam::testing
