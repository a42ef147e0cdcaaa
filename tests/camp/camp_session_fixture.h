#pragma once

#include <gtest/gtest.h>

#include "engine/random.h"
#include "game/camp/camp_session.h"
#include "game/core/utils_tables.h"
#include "game/data/player_data.h"

namespace gleam::testing {

// A break that shows nothing: the rules alone.
struct UnseenBreak : CampSession::BreakView {
    void power_up_caught() override {}
    void target_broke() override {}
    void rental_counted() override {}
    void chest_opened(const CampSession::ChestReward&) override {}
    void tier_shown(int64_t) override {}
    void chest_appeared(double) override {}
    void reward_threshold_shown() override {}
    void paid() override {}
    void next_target() override {}
};

// The Camp's rules on a new player's record and the game's own tiers, as a visit opens them.
class CampSessionFixture : public ::testing::Test {
  protected:
    // The game's frame.
    static constexpr double kFrame = 1.0 / 60.0;

    // The visit opens with the tool in hand and the tier in play.
    CampSession open() {
        CampSession session(record_, breakable_tier_table());
        session.take_tool();
        session.set_up_tier();
        return session;
    }
    // Taps until the current target breaks, with no chest or power-up rolled in where the
    // session keeps the pinned odds; returns the break's payout.
    double break_once(CampSession& session) {
        session.pin({.pup_odds = -1.0});
        do {
            session.pin({.treasure_odds = -1.0});
        } while (!session.tap(random_).broke);
        return session.break_target(random_, unseen_);
    }
    // Taps until the current target breaks, the break bringing a chest for sure.
    double break_into_chest(CampSession& session) {
        do {
            session.pin({.treasure_odds = 1.0});
        } while (!session.tap(random_).broke);
        return session.break_target(random_, unseen_);
    }

    PlayerData record_;
    Random random_{11};
    UnseenBreak unseen_;
};

}  // namespace gleam::testing
