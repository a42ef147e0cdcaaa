/*
 * Checks the wallet bar, whose three slots show either currencies or the values of a challenge
 * run. Tests spawn it through Utils, which puts it in the top layer and remembers it until it is
 * freed. Each update call writes its label and decides which label of the slot is visible, so the
 * order of calls matters. A separate layout step fits long amounts to their slot.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/animation_player.h"
#include "engine/text/text_cache.h"
#include "engine/ui/rich_text_label.h"
#include "game/core/wallet_panel.h"
#include "tests/core/utils_fixture.h"

namespace gleam {
namespace {

using Wallet = testing::UtilsFixture;

// Finds a label by node name, so the names themselves are under test; a missing one is reported by
// its name.
RichTextLabel* label(WalletPanel& w, const char* name) {
    auto* l = w.find_as<RichTextLabel>(name);
    EXPECT_NE(l, nullptr) << name;
    return l;
}

TEST_F(Wallet, SpawnedBarShowsTheRecordsThreeCurrencies) {
    record().experience = 1234.0;
    record().gold = 2'500'000.0;
    record().insight = 35;
    WalletPanel* w = utils_->spawn_wallet_bar();
    EXPECT_EQ(w->parent(), top_);
    EXPECT_EQ(utils_->get_wallet_ref(), w);

    EXPECT_EQ(label(*w, "LeftLabel")->text(), "[center][img=150]CURRENCY_XP_ICON[/img] : 1.23K");
    EXPECT_EQ(label(*w, "MidLabel")->text(), "[center][img=150]CURRENCY_GOLD_ICON[/img] : 2.50M");
    // visible_text leaves out the picture markup, which is why the text begins with the space
    // before the colon.
    EXPECT_EQ(label(*w, "RightLabel")->visible_text(), " : 35.00");
    EXPECT_NE(label(*w, "RightLabel")->text().find("CURRENCY_INSIGHT_ICON"), std::string::npos);
    for (const char* hidden : {"RightLabel_C2", "LeftLabel_CM", "MidLabel_CM", "RightLabel_CM"}) {
        EXPECT_FALSE(label(*w, hidden)->is_visible()) << hidden;
    }

    w->queue_free();
    // queue_free only marks the bar; it goes when the frame ends, so a step is needed before the
    // reference turns null.
    h_.step();
    EXPECT_EQ(utils_->get_wallet_ref(), nullptr) << "a freed bar is never handed out";
}

TEST_F(Wallet, AutoRangeReplacesInsightUntilAllLabelsAreRefreshed) {
    WalletPanel* w = utils_->spawn_wallet_bar();
    // In doubles 0.15 * 3 falls just below 0.45, so the label has to round the number before
    // showing it.
    w->update_auto_exp_range({"G", 0.15 * 3, 0.5 * 3}, true);
    EXPECT_FALSE(w->RightLabel->is_visible());
    EXPECT_TRUE(w->RightLabel_C2->is_visible());
    EXPECT_EQ(w->RightLabel_C2->text(), "[center]0.45-1.5 [img=72]CURRENCY_GOLD_ICON[/img]/S");
    w->update_auto_exp_range({"Xp", 0.15, 0.5});
    EXPECT_EQ(w->RightLabel_C2->visible_text(), "0.15-0.5 /S");
    EXPECT_NE(w->RightLabel_C2->text().find("CURRENCY_XP_ICON"), std::string::npos);

    w->update_all_labels(record());
    EXPECT_TRUE(w->RightLabel->is_visible());
}

TEST_F(Wallet, SingleCurrencyUpdatesAndTints) {
    WalletPanel* w = utils_->spawn_wallet_bar();
    // A negative amount is written in full without a suffix. The gold below rounds up into the
    // next unit: 999,999 reads 1.00M, not 1000.00K.
    w->update_exp(-5000.0);
    w->update_gold(999'999.0);
    EXPECT_EQ(w->LeftLabel->visible_text(), " : -5000.00");
    EXPECT_EQ(w->MidLabel->visible_text(), " : 1.00M");

    // Called without a colour, both methods apply the highlight; passing white clears the tint.
    w->change_gold_color();
    w->change_exp_color(Color{1, 1, 1, 1});
    EXPECT_EQ(w->MidLabel->modulate(), (Color{1.0f, 1.0f, 0.45f, 1.0f}));
    EXPECT_EQ(w->LeftLabel->modulate(), (Color{1, 1, 1, 1}));
    w->change_exp_color();
    EXPECT_EQ(w->LeftLabel->modulate(), WalletPanel::kHighlight);
}

// The widest text span of a label and the room its pictures leave on its line.
struct Fit {
    int font_size = 0;
    double width = 0.0;
};
// Adds up pictures and text as if they stood on one line. The font size is that of the last text
// span, which is enough when the text of a label has one size.
Fit measure_line(RichTextLabel& l, TextCache& text) {
    Fit fit;
    for (const RichSpan& span : l.spans()) {
        if (span.kind == RichSpan::Kind::Image) {
            fit.width += span.image_size.x;
        } else {
            fit.width += text.measure(span.text, span.font).x;
            fit.font_size = span.font.size;
        }
    }
    return fit;
}

TEST_F(Wallet, LongAmountsShrinkToStayOnOneLineAndShortOnesGrowBack) {
    WalletPanel* w = utils_->spawn_wallet_bar();
    // One cache serves both layout and measuring, so the widths compared are the ones the layout
    // worked with.
    TextCache text(h_.world().fonts());
    w->update_gold(0.0);
    w->layout(text);
    Fit normal = measure_line(*w->MidLabel, text);
    EXPECT_LE(normal.width, w->MidLabel->size().x);

    w->update_gold(2.5e18);
    w->layout(text);
    Fit long_amount = measure_line(*w->MidLabel, text);
    EXPECT_LT(long_amount.font_size, normal.font_size);
    EXPECT_LE(long_amount.width, w->MidLabel->size().x);

    // Fitting has to begin again from the normal size; starting from the last shrunken size would
    // keep the text small.
    w->update_gold(5.0);
    w->layout(text);
    EXPECT_EQ(measure_line(*w->MidLabel, text).font_size, normal.font_size);
}

TEST_F(Wallet, ChallengeLayoutSwapsEachSlotToItsRunLabel) {
    WalletPanel* w = utils_->spawn_wallet_bar();
    // Showing the range first means that the right slot has two currency labels to hide when the
    // taps appear.
    w->update_auto_exp_range({"G", 1, 2}, true);
    w->update_stage(7);
    w->update_time("01:05");
    w->update_taps(42);
    EXPECT_FALSE(w->LeftLabel->is_visible());
    EXPECT_FALSE(w->RightLabel_C2->is_visible());
    EXPECT_FALSE(w->MidLabel->is_visible());
    EXPECT_FALSE(w->RightLabel->is_visible());
    EXPECT_EQ(w->LeftLabel_CM->visible_text(), "Level: 7");
    EXPECT_EQ(w->MidLabel_CM->visible_text(), "01:05") << "shown exactly as the run formats it";
    EXPECT_EQ(w->RightLabel_CM->visible_text(), "Taps: 42");

    // Without arguments the run labels return to their starting values: level 1, no taps and an
    // empty time.
    w->update_stage();
    w->update_taps();
    w->update_time();
    EXPECT_EQ(w->LeftLabel_CM->visible_text(), "Level: 1");
    EXPECT_EQ(w->RightLabel_CM->visible_text(), "Taps: 0");
    EXPECT_EQ(w->MidLabel_CM->visible_text(), "");
}

TEST_F(Wallet, MidPulseSwellsTheTimeAndSettlesBack) {
    WalletPanel* w = utils_->spawn_wallet_bar();
    w->update_time("00:05");
    w->midPulse();
    EXPECT_EQ(w->animation_player->current_animation(), "MidPulse");
    // 0.15 s falls inside the swell. By 0.65 s in total the animation has ended, and scale and
    // tint must be exactly back, not merely close.
    h_.run_for(0.15);
    EXPECT_GT(w->MidLabel_CM->scale().x, 1.2);
    h_.run_for(0.5);
    EXPECT_FALSE(w->animation_player->is_playing());
    EXPECT_DOUBLE_EQ(w->MidLabel_CM->scale().x, 1.0);
    EXPECT_EQ(w->MidLabel_CM->modulate(), (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace gleam
