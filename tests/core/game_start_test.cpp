/*
 * Checks how long the start-up node shows its splash before the game root takes its place: one
 * frame at most on Linux and Windows, between 1.5 and 1.7 seconds on Android and iOS.
 */
#include "game/core/game_start.h"

#include <gtest/gtest.h>

#include "engine/os/recording_os.h"
#include "game/screens/game_screens.h"
#include "tests/core/master_node_fixture.h"

namespace gleam {
namespace {

using GameStartTest = testing::MasterNodeFixture;

TEST_F(GameStartTest, DesktopHandsOverAtOncePhonesAfterTheSplash) {
    struct Case {
        const char* platform;
        double seconds_before;  // still on the splash just before this
        double seconds_after;   // the game root is there by this
    };
    for (Case c : {Case{"Linux", 0.0, 1.0 / 60.0}, Case{"Windows", 0.0, 1.0 / 60.0},
                   Case{"Android", 1.5, 1.7}, Case{"iOS", 1.5, 1.7}}) {
        h_.world().set_os(std::make_unique<RecordingOs>(c.platform));
        h_.add(std::make_unique<GameStart>(
            [] { return std::make_unique<MasterNode>(game_screens()); }));
        if (c.seconds_before > 0.0) {
            h_.run_for(c.seconds_before);
            EXPECT_EQ(h_.root().find("MasterNode"), nullptr) << c.platform;
            EXPECT_NE(h_.root().find("game_start"), nullptr) << c.platform;
        }
        // Runs just the remainder, one frame on the desktop and 0.2 seconds on the phones, as the
        // time before has already passed.
        h_.run_for(c.seconds_after - c.seconds_before);
        auto* root = h_.root().find_as<MasterNode>("MasterNode");
        ASSERT_NE(root, nullptr) << c.platform;
        EXPECT_EQ(h_.root().find("game_start"), nullptr) << c.platform << ": the splash is gone";
        // The root goes before the next platform's turn, or the search would find this one.
        root->queue_free();
        h_.step();
    }
}

}  // namespace
}  // namespace gleam
