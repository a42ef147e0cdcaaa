/*
 * Drives the challenge mode's panels through real button presses and checks that a hasty second
 * answer changes nothing. AnswersTest runs each of its cases twice, with the second press in the
 * same frame or one frame later. A click is only queued and reaches the button with the next step,
 * after which slides and fades need further time before the mode changes. The tests therefore look
 * at the Camp right after the answer and again about a second later. Two plain fixture tests cover
 * the quit question when time runs out and the contents of the offer.
 */
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "game/core/services.h"
#include "game/core/utils.h"
#include "tests/challenge/challenge_fixture.h"

namespace gleam::testing {
namespace {

// Every answer of the challenge's panels counts once, whether the second press comes in the same
// frame or in the next one.
class AnswersTest : public ChallengeFixture, public ::testing::WithParamInterface<bool> {
  protected:
    bool same_frame() const { return GetParam(); }

    // Two presses of a panel's button, as a hasty player makes them, and the handler called
    // again for good measure: nothing may get past the first answer.
    void answer_twice(const char* path, void (AreYouSurePanel::*handler)()) {
        AreYouSurePanel* p = panel();
        ASSERT_NE(p, nullptr);
        const Control* button = p->find_as<Control>(path);
        click(button);
        // Without this step both presses wait in the queue and are delivered together. With it,
        // the first has already been handled when the second is made.
        if (!same_frame()) {
            h_.step();
        }
        click(button);
        h_.step();
        // The panel must outlive its answer by at least this frame, since it is still sliding
        // away. Calling the handler directly afterwards goes round the button, so a disabled
        // button alone would not be enough to pass.
        EXPECT_TRUE(p->answered());
        (p->*handler)();
    }

    int runs_hosted() const {
        int n = 0;
        for (Node* c : camp_->children()) {
            // A run that has been told to go remains a child until it is freed, so it is left out
            // of the count.
            n += dynamic_cast<ActiveExpeditionManager*>(c) && !c->is_queued_for_deletion() ? 1 : 0;
        }
        return n;
    }

    void open_panel() {
        camp_->toggleAreYouSurePanel();
        // Long enough for the slide to end, so that the buttons are at rest when a click takes its
        // position from them.
        h_.run_for(0.6);
    }
};

INSTANTIATE_TEST_SUITE_P(SecondPress, AnswersTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "SameFrame" : "NextFrame"; });

TEST_P(AnswersTest, YesTwiceOnTheOfferStartsOneRunThatStays) {
    start_camp();
    open_panel();
    // The offer keeps its buttons under Details, while the quit question has them directly under
    // ChallengePanel. Both belong to the same panel class and share the handlers.
    answer_twice("ChallengePanel/Details/YesBtn", &AreYouSurePanel::_on_yes_btn_pressed);
    // The switch happens behind a fade.
    EXPECT_TRUE(utils_of(*root_).transition_in_progress());
    // Until the panel has acted, no second offer can be opened.
    EXPECT_TRUE(nav("ChallengeModeButton")->is_disabled());
    EXPECT_TRUE(nav("HomeButton")->is_disabled());
    EXPECT_EQ(camp_->mode(), TapperMenu::MODE::ACTIVE);
    h_.run_for(1.0);
    EXPECT_EQ(camp_->mode(), TapperMenu::MODE::ENDLESS);
    ASSERT_NE(run(), nullptr);
    // run() shows only the active scene; the count would also reveal a second run left beside it.
    EXPECT_EQ(runs_hosted(), 1);
    EXPECT_TRUE(run()->expedition_is_active);
    EXPECT_FALSE(nav("QuitButton")->is_disabled());
    EXPECT_FALSE(nav("ExpeditionButton")->is_disabled());
}

// The mode is changed by a toggle, so a yes that counted twice could lead straight back into a new
// run. Hence the check for both the mode and the number of runs.
TEST_P(AnswersTest, YesTwiceOnTheQuitQuestionEndsTheRunWithoutStartingAnother) {
    start_camp();
    start_run();
    open_panel();
    answer_twice("ChallengePanel/YesBtn", &AreYouSurePanel::_on_yes_btn_pressed);
    h_.run_for(1.0);
    EXPECT_EQ(camp_->mode(), TapperMenu::MODE::ACTIVE);
    EXPECT_NE(camp_->tapper(), nullptr);
    EXPECT_EQ(runs_hosted(), 0);
    EXPECT_EQ(camp_->find_as<Label>("StatusPanel/TitleLabel")->text(), "Camp");
    EXPECT_FALSE(nav("ChallengeModeButton")->is_disabled());
}

TEST_P(AnswersTest, CloseTwiceOnTheOfferOnlySlidesItAway) {
    start_camp();
    open_panel();
    answer_twice("ChallengePanel/Details/CloseButton", &AreYouSurePanel::_on_no_btn_pressed);
    EXPECT_FALSE(utils_of(*root_).transition_in_progress());
    EXPECT_TRUE(nav("ChallengeModeButton")->is_disabled());
    // A press on the disabled button during the slide must not replace the panel that is leaving,
    // which the pointer comparison confirms.
    click(nav("ChallengeModeButton"));
    h_.step();
    EXPECT_EQ(camp_->modePanel(), static_cast<Node*>(panel()));
    h_.run_for(1.0);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(camp_->mode(), TapperMenu::MODE::ACTIVE);
    // The same tapper as before: closing the offer must not rebuild the Camp's scene.
    EXPECT_EQ(camp_->tapper(), tapper_);
    for (const char* name : {"HomeButton", "ExpeditionButton", "ChallengeModeButton"}) {
        EXPECT_FALSE(nav(name)->is_disabled()) << name;
    }
}

TEST_P(AnswersTest, NoTwiceOnTheQuitQuestionLeavesTheRunGoing) {
    start_camp();
    ActiveExpeditionManager* r = start_run();
    open_panel();
    answer_twice("ChallengePanel/NoBtn", &AreYouSurePanel::_on_no_btn_pressed);
    h_.run_for(1.0);
    // Comparing with the pointer from the start tells the old run from a fresh one that would also
    // be active.
    EXPECT_EQ(run(), r);
    EXPECT_TRUE(r->expedition_is_active);
    EXPECT_FALSE(nav("QuitButton")->is_disabled());
}

TEST_P(AnswersTest, CloseTwiceOnTheSummaryGoesBackToTheCampOnce) {
    start_camp();
    ActiveExpeditionManager* r = start_run();
    // Outlasts the 13 seconds that endurance 1 allows, so the run ends by itself and shows its
    // summary.
    h_.run_for(14.0);
    ASSERT_NE(r->summary(), nullptr);
    const Control* close = r->summary()->find_as<Control>("CloseButton");
    click(close);
    if (!same_frame()) {
        h_.step();
    }
    click(close);
    h_.step();
    // Has to come before the longer wait, while the run and its summary still exist. The summary
    // is not an AreYouSurePanel, which is why answer_twice cannot be used here.
    r->summary()->_on_close_button_pressed();
    h_.run_for(1.0);
    EXPECT_EQ(camp_->mode(), TapperMenu::MODE::ACTIVE);
    EXPECT_NE(camp_->tapper(), nullptr);
    EXPECT_EQ(runs_hosted(), 0);
}

TEST_F(ChallengeFixture, TimeUpWhileTheQuitQuestionIsOpenTakesItAway) {
    start_camp();
    ActiveExpeditionManager* r = start_run();
    // Leaves less than a second of the 13, so the time runs out while the question is open.
    h_.run_for(12.2);
    camp_->toggleAreYouSurePanel();
    ASSERT_NE(panel(), nullptr);
    h_.run_for(1.0);
    EXPECT_EQ(panel(), nullptr);
    ASSERT_NE(r->summary(), nullptr);
    EXPECT_TRUE(nav("QuitButton")->is_disabled());
    EXPECT_TRUE(nav("ChallengeModeButton")->is_disabled());
    EXPECT_FALSE(nav("HomeButton")->is_disabled());
    EXPECT_FALSE(nav("ExpeditionButton")->is_disabled());
}

TEST_F(ChallengeFixture, TheOfferShowsTheLimitsAndTheLootOfTheBossesReached) {
    // Endurance 1 gives 13 seconds, two key items give 9 + 2 x 10 = 29 levels, and floor 25 means
    // that the bosses of levels 10 and 20 were reached, which uncovers two of the nine loot rows.
    start_camp([](PlayerData& r) {
        r.endurance = 1;
        r.highest_floor_gold = 25;
        give_key_items(r, 2);
    });
    camp_->toggleAreYouSurePanel();
    h_.run_for(0.6);
    AreYouSurePanel* p = panel();
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->position().y, p->startPoint.y + TapperMenu::kChallengeSlide);
    EXPECT_EQ(p->find_as<Label>("ChallengePanel/Details/TimeLimit")->text(), "Time limit: 00:13");
    EXPECT_EQ(p->find_as<Label>("ChallengePanel/Details/LevelLimit")->text(), "Level limit: 29");
    p->_on_loot_table_btn_pressed();
    EXPECT_FALSE(p->find_as<Control>("ChallengePanel/Details")->is_visible());
    EXPECT_TRUE(p->find_as<Control>("ChallengePanel/Loot/GleamoreLoot")->is_visible());
    EXPECT_FALSE(p->find_as<Control>("ChallengePanel/Loot/BuildingLoot")->is_visible());
    EXPECT_EQ(p->find_as<Label>("ChallengePanel/Loot/GleamoreLoot/FirstColumn")->text(),
              "1\n3\n?\n?\n?\n?\n?\n?\n?\n");
    EXPECT_TRUE(p->has_loot_setup);
    // From the loot table this button only leads back to the details, so it must not count as an
    // answer.
    p->_on_close_button_pressed();
    EXPECT_TRUE(p->find_as<Control>("ChallengePanel/Details")->is_visible());
    EXPECT_FALSE(p->answered());
}

}  // namespace
}  // namespace gleam::testing
