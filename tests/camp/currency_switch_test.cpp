#include <gtest/gtest.h>

#include "engine/text/text_cache.h"
#include "engine/ui/gui_router.h"
#include "tests/camp/camp_fixture.h"

namespace gleam::testing {
namespace {

class CurrencySwitchTest : public CampFixture {
  protected:
    CurrencySwitchTest() { h_.tree().set_input_router(&router_); }

    void click_at(Vec2 at) {
        h_.tree().push_input(InputEvent::mouse_button(at, true));
        h_.tree().push_input(InputEvent::mouse_button(at, false));
        h_.step();
    }

    TextCache text_{h_.world().fonts()};
    GuiRouter router_{text_};
};

// Each half of the Gold / Exp panel is drawn as one button: a press anywhere on it switches,
// on its icon, its caption or its far corners.
TEST_F(CurrencySwitchTest, APressAnywhereOnAHalfSwitchesToIt) {
    start_camp();
    auto* panel = tapper_->find_as<Control>("CurrencyPanel");
    ASSERT_NE(panel, nullptr);
    Rect2 r = panel->global_rect();
    const double half = r.size.x / 2.0;
    // Where in a half, as shares of its width and height.
    for (Vec2 share : {Vec2{0.5, 0.5}, Vec2{0.2, 0.5}, Vec2{0.75, 0.5}, Vec2{0.03, 0.05},
                       Vec2{0.97, 0.95}, Vec2{0.97, 0.05}}) {
        SCOPED_TRACE(::testing::Message() << share.x << ", " << share.y);
        Vec2 in_half{half * share.x, r.size.y * share.y};
        click_at(r.position + in_half + Vec2{half, 0.0});
        EXPECT_EQ(camp_->currency_type(), TapperMenu::CURRENCY_TYPE::EXP);
        tapper_ = camp_->tapper();
        click_at(r.position + in_half);
        EXPECT_EQ(camp_->currency_type(), TapperMenu::CURRENCY_TYPE::GOLD);
        tapper_ = camp_->tapper();
    }
}

}  // namespace
}  // namespace gleam::testing
