/*
 * Draws the wallet bar, two notifications and a half-finished fade over a camp picture and writes
 * four screenshots. The test body asserts only that the fade is half covered and that the pictures
 * exist, so their look is not compared. One scene serves all the shots, with the record or the
 * labels changed in between, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/sweep_cover.h"
#include "engine/ui/texture_rect.h"
#include "game/core/transition_screen.h"
#include "game/core/wallet_panel.h"
#include "tests/core/canvas_shot.h"
#include "tests/core/utils_fixture.h"

namespace gleam {
namespace {

class UtilsOverlayShot : public testing::UtilsFixture {
  protected:
    // The folder check comes first, so a run without one skips before the shot and the scene are
    // set up. A skip or a failed ready check returns from here and keeps the test body from
    // running.
    void SetUp() override {
        if (!testing::CanvasShot::folder()) {
            GTEST_SKIP() << "set GLEAMORE_SHOTS to a folder to write screenshots";
        }
        shot_ = std::make_unique<testing::CanvasShot>(h_);
        ASSERT_TRUE(shot_->ready());
        UtilsFixture::SetUp();
    }

    // Built on the inherited h_ and, as a member of the derived class, destroyed before it.
    std::unique_ptr<testing::CanvasShot> shot_;
};

TEST_F(UtilsOverlayShot, WalletBarTwoToastsAndAHalfCoveredFade) {
    auto* backdrop = mid_->make_child<TextureRect>("Backdrop", h_.world().image("CAMP_BG"));
    backdrop->set_size({kCanvasWidth, kCanvasHeight});
    backdrop->set_stretch(Stretch::KeepAspectCentered);

    record().experience = 12'345.0;
    record().gold = 2'500'000.0;
    record().insight = 35;
    WalletPanel* wallet = utils_->spawn_wallet_bar();
    wallet->change_gold_color();

    Transition_Screen* fade = utils_->spawn_transition_screen(true, [] {});
    h_.step(15);
    ASSERT_NEAR(fade->blackness->covered_fraction(), 0.5, 1e-6);
    fade->set_process(false);  // hold the fade half way for the picture

    utils_->spawn_notification("Wood", 3);
    utils_->spawn_notification("EXPEDITION COMPLETE!", 0);
    h_.run_for(1.0);
    std::filesystem::path file = shot_->take("overlays_wallet_toasts_fade");
    EXPECT_TRUE(std::filesystem::exists(file));

    // The longest amounts the bar has to fit in one line each.
    record().experience = 999'999.0;
    record().gold = 2.5e18;
    record().insight = 123'456'789;
    // The record was changed directly, so the bar is handed it again before the picture.
    wallet->update_all_labels(record());
    std::filesystem::path long_amounts = shot_->take("overlays_wallet_long_amounts");
    EXPECT_TRUE(std::filesystem::exists(long_amounts));

    wallet->update_auto_exp_range({"G", 0.45, 1.5}, true);
    std::filesystem::path camp = shot_->take("overlays_wallet_camp_range");
    EXPECT_TRUE(std::filesystem::exists(camp));

    wallet->update_stage(12);
    wallet->update_time("00:05");
    wallet->update_taps(348);
    std::filesystem::path challenge = shot_->take("overlays_wallet_challenge");
    EXPECT_TRUE(std::filesystem::exists(challenge));
}

}  // namespace
}  // namespace gleam
