#include "game/camp/combo.h"

#include <gtest/gtest.h>

#include "game/challenge/challenge_rules.h"

namespace gleam {
namespace {

using Change = Combo::Change;

// A tap that fills the bar pays the bonus only once a frame has lit the flame, and the flame
// changes once per crossing, not on every frame above the line.
TEST(ComboTest, TheFlameFollowsTheMeterOnceAFrame) {
    Combo combo;
    combo.set_boost(1.4);
    combo.set_value(1000.0);
    EXPECT_FALSE(combo.lit());
    EXPECT_DOUBLE_EQ(combo.bonus(), 1.0);
    EXPECT_EQ(combo.drain(0.0), Change::Lit);
    EXPECT_DOUBLE_EQ(combo.bonus(), 1.4);
    EXPECT_EQ(combo.label_text(), "1.4x");
    EXPECT_EQ(combo.drain(0.1), Change::None) << "940 is still lit";
    combo.set_boost(1.8);
    EXPECT_DOUBLE_EQ(combo.bonus(), 1.8) << "a lit combo pays the new tool's boost at once";
    EXPECT_EQ(combo.drain(0.3), Change::Doused);
    EXPECT_DOUBLE_EQ(combo.bonus(), 1.0);
    EXPECT_EQ(combo.drain(1.0), Change::None);
}

TEST(ComboTest, EachModeFillsAndDrainsAtItsOwnRates) {
    struct Case {
        const char* mode;
        tap_rules::ComboRates rates;
        int taps_to_light;
        double left_after_half_a_second;
    };
    for (const Case& c : {Case{"camp", {}, 16, 700.0},
                          Case{"challenge run", challenge_rules::kComboRates, 8, 750.0}}) {
        SCOPED_TRACE(c.mode);
        Combo combo{c.rates};
        for (int i = 1; i < c.taps_to_light; ++i) {
            combo.add_tap(1.0);
        }
        EXPECT_EQ(combo.drain(0.0), Change::None);
        combo.add_tap(1.0);
        EXPECT_EQ(combo.drain(0.0), Change::Lit);
        combo.set_value(1000.0);
        EXPECT_EQ(combo.drain(0.5), Change::Doused);
        EXPECT_DOUBLE_EQ(combo.value(), c.left_after_half_a_second);
    }
}

}  // namespace
}  // namespace gleam
