/*
 * Presses buttons through SfxManager and checks the two results: a click recorded by the silent
 * audio backend, and a short hop that ends where the button rested. The fixture takes the manager
 * installed under the tree root and gives it the game root's record, so a test mutes the sound by
 * changing that record. Tests advance time with run_for to look at a button in the middle of its
 * hop.
 */
#include <gtest/gtest.h>

#include "engine/audio/silent_audio.h"
#include "engine/ui/button.h"
#include "game/core/sfx_manager.h"
#include "game/core/sound_clips.h"
#include "tests/core/utils_fixture.h"

namespace gleam {
namespace {

class Sfx : public testing::UtilsFixture {
  protected:
    void SetUp() override {
        // The base SetUp has to run first, because it installs the services that sfx_of looks up.
        UtilsFixture::SetUp();
        sfx_ = &sfx_of(h_.root());
        sfx_->initialize(&record());
    }
    size_t clicks() {
        return dynamic_cast<SilentAudio&>(h_.world().audio()).effects_played().size();
    }
    Button* button_at(Vec2 p) {
        auto* b = mid_->make_child<Button>("Button", "OK");
        b->set_rect({p, {300, 120}});
        return b;
    }

    SfxManager* sfx_ = nullptr;
};

TEST_F(Sfx, AClickAndAFourPixelHopBackToRest) {
    Button* b = button_at({200, 600});
    sfx_->play_button_pressed(b);
    EXPECT_EQ(clicks(), 1u);
    EXPECT_EQ(dynamic_cast<SilentAudio&>(h_.world().audio()).effects_played()[0],
              button_click_clip());
    h_.run_for(0.1);
    // Up is towards smaller y, so the top is 600 - 4 = 596. The way down takes the remaining 0.15
    // s.
    EXPECT_NEAR(b->position().y, 596.0, 1e-6) << "top of the hop after 0.1 s";
    EXPECT_NEAR(b->position().x, 200.0, 1e-9);
    h_.run_for(0.15);
    EXPECT_NEAR(b->position().y, 600.0, 1e-6);
}

TEST_F(Sfx, QuickRepeatedPressesReturnToTheFirstRestingPosition) {
    Button* b = button_at({200, 600});
    sfx_->play_button_pressed(b);
    h_.run_for(0.05);
    ASSERT_LT(b->position().y, 600.0);
    // This press arrives while the button is above 600. Taking its current y as the rest would
    // leave it too high at the end.
    sfx_->play_button_pressed(b);
    h_.run_for(0.05);
    sfx_->play_button_pressed(b);
    EXPECT_EQ(clicks(), 3u);
    h_.run_for(0.3);
    EXPECT_NEAR(b->position().y, 600.0, 1e-6);
}

TEST_F(Sfx, MutedButtonsStillHopWithoutAClick) {
    record().is_muted = true;
    Button* b = button_at({200, 600});
    sfx_->play_button_pressed(b);
    EXPECT_EQ(clicks(), 0u);
    h_.run_for(0.1);
    EXPECT_LT(b->position().y, 600.0);
    sfx_->play_button_pressed(nullptr);
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(Sfx, AFreedButtonIsNeverTouchedAndItsSuccessorGetsItsOwnRest) {
    Button* first = button_at({200, 600});
    std::weak_ptr<void> first_life = first->life();
    sfx_->play_button_pressed(first);
    // Freeing at 0.05 s leaves the hop unfinished, so the next 0.3 s would reveal a write to the
    // dead button.
    h_.run_for(0.05);
    first->queue_free();
    h_.run_for(0.3);
    ASSERT_TRUE(first_life.expired());

    // Often placed where the freed one lived: the remembered rest must not carry over.
    Button* second = button_at({500, 1200});
    sfx_->play_button_pressed(second);
    h_.run_for(0.3);
    EXPECT_NEAR(second->position().y, 1200.0, 1e-6);
    EXPECT_NEAR(second->position().x, 500.0, 1e-9);
}

TEST_F(Sfx, TheClickFollowsTheRootsCurrentRecordRatherThanAStaleOne) {
    PlayerData stale;
    stale.is_muted = true;
    auto* own = h_.add(std::make_unique<SfxManager>());
    own->initialize(&stale);
    // A null button has nothing to move, yet the click still plays.
    own->play_button_pressed(nullptr);
    EXPECT_EQ(clicks(), 1u) << "the root's record is unmuted";
    record().is_muted = true;
    own->play_button_pressed(nullptr);
    EXPECT_EQ(clicks(), 1u);
}

}  // namespace
}  // namespace gleam
