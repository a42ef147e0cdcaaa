/*
 * Follows notifications from the queue in Utils to the toasts in the top layer. Spawning only adds
 * an entry; stepping the harness drains the queue, creating a NotificationPanel for each entry and
 * spacing out a burst. The tests then check the text, position, width and fading of those panels,
 * so they must step at least one frame before looking for a toast.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/core/notification_panel.h"
#include "tests/core/utils_fixture.h"

namespace gleam {
namespace {

using NotificationQueue = testing::UtilsFixture;

struct LabelCase {
    int64_t qty;
    std::string name;
    std::string shown;
};

// A quantity above zero yields the "Obtained" text with the count; zero or less shows the name
// alone, which is how plain messages share the same panel. Calling set_label() without arguments
// means one Wood.
TEST(NotificationPanelTest, QuantityDecidesBetweenObtainedTextAndTheBareName) {
    const std::vector<LabelCase> cases{
        {3, "Wood", "Obtained: 3x Wood"},
        {1, "Gleamore Shard", "Obtained: 1x Gleamore Shard"},
        {0, "EXPEDITION COMPLETE!", "EXPEDITION COMPLETE!"},
        {-4, "Achievement unlocked!", "Achievement unlocked!"},
    };
    for (const LabelCase& c : cases) {
        NotificationPanel toast;
        toast.set_label(nullptr, c.name, c.qty);
        EXPECT_EQ(toast.string, c.shown);
    }
    NotificationPanel by_default;
    by_default.set_label();
    EXPECT_EQ(by_default.string, "Obtained: 1x Wood");
}

TEST_F(NotificationQueue, ABurstLeavesTheQueueOnTheNextFrameThenEveryFifthOfASecond) {
    utils_->spawn_notification("Wood", 3);
    utils_->spawn_notification("Stone", 2);
    utils_->spawn_notification("EXPEDITION COMPLETE!", 0);
    EXPECT_TRUE(in_top_layer<NotificationPanel>().empty());

    std::vector<int> appeared_at;
    // Forty frames leave 15 after the last toast at frame 25 for the positions to settle. They
    // last about 0.67 s, so no toast expires and a growing count reliably marks an arrival.
    for (int frame = 1; frame <= 40; ++frame) {
        size_t before = in_top_layer<NotificationPanel>().size();
        h_.step();
        if (in_top_layer<NotificationPanel>().size() > before) {
            appeared_at.push_back(frame);
        }
    }
    EXPECT_EQ(appeared_at, (std::vector<int>{1, 13, 25})) << "0.2 s is 12 frames at 60 Hz";

    auto toasts = in_top_layer<NotificationPanel>();
    ASSERT_EQ(toasts.size(), 3u);
    EXPECT_EQ(toasts[0]->string, "Obtained: 3x Wood");
    EXPECT_EQ(toasts[2]->string, "EXPEDITION COMPLETE!");
    // Each toast steps down once for itself and once for every newer one.
    const double start = NotificationPanel::kStartY;
    // A step is 50 units: the oldest toast has moved for itself and two newer ones, 3 * 50 = 150,
    // and the newest only for itself.
    EXPECT_NEAR(toasts[0]->position().y, start + 150.0, 1e-6);
    EXPECT_NEAR(toasts[1]->position().y, start + 100.0, 1e-6);
    EXPECT_NEAR(toasts[2]->position().y, start + 50.0, 1e-6);
    EXPECT_TRUE(utils_->notifications.empty());
    EXPECT_FALSE(utils_->is_processing()) << "the drain switches itself off once empty";
}

// Stone appears four frames after Wood, well under the 12-frame spacing, so the delay applies
// within a burst and does not outlast an emptied queue.
TEST_F(NotificationQueue, ANewEntryIsShownOnTheNextFrameEvenRightAfterAnotherToast) {
    EXPECT_FALSE(utils_->is_processing());
    utils_->spawn_notification("Wood", 1);
    h_.step();
    h_.step(3);
    utils_->spawn_notification("Stone", 1);
    h_.step();
    EXPECT_EQ(in_top_layer<NotificationPanel>().size(), 2u);
}

TEST_F(NotificationQueue, NoArgumentsQueueAnEmptyNameWithQuantityOne) {
    utils_->spawn_notification();
    ASSERT_EQ(utils_->notifications.size(), 1u);
    EXPECT_EQ(utils_->notifications.front(), (NotificationEntry{"", 1}));
    h_.step();
    auto toasts = in_top_layer<NotificationPanel>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->string, "Obtained: 1x ");
}

// The reward flag is set by the call itself, while the toast waits for the next frame.
TEST_F(NotificationQueue, AchievementMarksTheRewardAtOnceAndToastsTheBareText) {
    utils_->spawn_achievement_notification();
    EXPECT_TRUE(record().has_rewards_to_collect) << "set before the toast shows";
    EXPECT_TRUE(in_top_layer<NotificationPanel>().empty());
    h_.step();
    auto toasts = in_top_layer<NotificationPanel>();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]->string, "Achievement unlocked!");
}

TEST_F(NotificationQueue, TheRecordsNotificationsArriveAsToasts) {
    // Calls go through the RecordNotifier interface, the way a record reports. An achievement is
    // queued with quantity 0, which selects the bare text.
    RecordNotifier& notifier = *utils_;
    notifier.notification("Gleamore Shard", 2);
    notifier.achievement_unlocked();
    EXPECT_EQ(utils_->notifications,
              (std::deque<NotificationEntry>{{"Gleamore Shard", 2}, {"Achievement unlocked!", 0}}));
}

TEST_F(NotificationQueue, AToastIsAsWideAsItsLabelWithAFiveSpaceMargin) {
    utils_->spawn_notification("Wood", 3);
    h_.step();
    auto toasts = in_top_layer<NotificationPanel>();
    ASSERT_EQ(toasts.size(), 1u);
    auto* label = toasts[0]->find_as<Label>("Label");
    ASSERT_NE(label, nullptr);
    // The five trailing spaces belong to the label only and widen the panel, which takes its width
    // from the label.
    EXPECT_EQ(label->text(), "Obtained: 3x Wood     ");
    EXPECT_GT(label->size().x, 0.0);
    EXPECT_DOUBLE_EQ(toasts[0]->size().x, label->size().x);
    EXPECT_NEAR(toasts[0]->position().x + toasts[0]->size().x / 2.0, 540.0, 1e-6)
        << "centred on the canvas";
}

TEST_F(NotificationQueue, AToastFadesInStaysFadesOutAndFreesItself) {
    utils_->spawn_notification("Wood", 3);
    h_.step();
    auto toasts = in_top_layer<NotificationPanel>();
    ASSERT_EQ(toasts.size(), 1u);
    // The weak pointer tells whether the toast still exists without touching the raw pointer,
    // which dangles once the toast frees itself. Hence each alpha check comes after life is known
    // to hold.
    std::weak_ptr<void> life = toasts[0]->life();
    EXPECT_LT(toasts[0]->alpha(), 0.2);
    h_.run_for(0.5);
    EXPECT_NEAR(toasts[0]->alpha(), 1.0, 1e-6);
    // The fade-out starts at 1.8 s and lasts 0.5 s, so the toast goes at about 2.3 s; the checks
    // at 2.2 s and 2.35 s bracket that moment.
    h_.run_for(1.4);  // 1.9 s: the lifetime is over, the fade-out has begun
    ASSERT_FALSE(life.expired());
    EXPECT_LT(toasts[0]->alpha(), 1.0);
    h_.run_for(0.3);  // 2.2 s: still fading
    ASSERT_FALSE(life.expired());
    h_.run_for(0.15);  // 2.35 s: 1.8 s shown and 0.5 s of fade are over
    EXPECT_TRUE(life.expired());
}

// A Utils created on its own has no root to supply the layers, so each spawn call throws
// std::logic_error at once, including the notification that would otherwise just be queued.
TEST_F(NotificationQueue, ToastsNeedTheRootsLayers) {
    Utils bare;
    EXPECT_THROW(bare.spawn_notification("Wood", 1), std::logic_error);
    EXPECT_THROW(bare.spawn_wallet_bar(), std::logic_error);
    EXPECT_THROW(bare.spawn_transition_screen(true), std::logic_error);
}

}  // namespace
}  // namespace gleam
