/*
 * The tests follow a power-up through a running camp, from its flight across the screen to the
 * icon that counts its bonus down. spawn_power_up() sends one flying as a child of the tapper,
 * while spawn_power_up_UI() skips the flight and starts the bonus and its icon directly. The pup
 * manager holds the running icons by type, and the effects are read from the tapper's session.
 * Time moves only through h_.step() and h_.run_for(), so expected counts follow from the seconds
 * run since each catch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/text/text_cache.h"
#include "engine/timer.h"
#include "engine/ui/base_button.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/label.h"
#include "game/camp/power_up.h"
#include "game/camp/power_up_manager.h"
#include "game/camp/power_up_rules.h"
#include "tests/camp/camp_fixture.h"

namespace gleam::testing {
namespace {

using namespace power_up_rules;

class PowerUpTest : public CampFixture {
  protected:
    // Power 30 gives a tap factor of 1.7 and avarice 15 a money factor of 20. Perception is left
    // alone, so a bonus still lasts 4 seconds.
    void start_lucky_camp() {
        start_camp([](PlayerData& r) {
            r.power = 30;
            r.avarice = 15;
            r.luck = 30;
        });
    }
    PowerUpUIController* icon(std::string_view type) const {
        return tapper_->pup_manager()->icon(std::string(type));
    }
    double icon_y(std::string_view type) const { return icon(type)->position().y; }
    // Returns null once the flight is over. Tests compare the result with a pointer they kept to
    // learn whether that power-up still exists before they read from it.
    PowerUpContainer* flying() const {
        for (Node* c : tapper_->children()) {
            if (auto* p = dynamic_cast<PowerUpContainer*>(c)) {
                return p;
            }
        }
        return nullptr;
    }
    // The press and release are only queued; the step delivers them. The test must have set an
    // input router on the tree beforehand.
    void click(Vec2 at) {
        h_.tree().push_input(InputEvent::mouse_button(at, true));
        h_.tree().push_input(InputEvent::mouse_button(at, false));
        h_.step();
    }

    // Each kind's effect as the tapper holds it.
    struct Kind {
        std::string_view type;
        std::function<double(const TapManager&)> effect;
    };
    // The order matters, since a test pairs these entries by index with its own lists of expected
    // values. Pirate luck has no factor that rests at 1: its effect is read as the whole treasure
    // chance.
    std::vector<Kind> kinds() const {
        return {
            {POWER_UP, [](const TapManager& t) { return t.session().pup_tap_power(); }},
            {TIME_IS_MONEY, [](const TapManager& t) { return t.session().pup_time_is_money(); }},
            {PIRATE_LUCK, [](const TapManager& t) { return t.session().treasure_odds(); }}};
    }
};

TEST_F(PowerUpTest, IconCountsDownToZeroAndTheBonusEndsOnceAtZero) {
    start_camp();
    tapper_->spawn_power_up_UI(std::string(POWER_UP));
    PowerUpUIController* pup = icon(POWER_UP);
    ASSERT_NE(pup, nullptr);
    // The first sample is taken before any time passes, so five samples span four seconds.
    std::vector<std::string> shown{pup->label()->text()};
    std::vector<double> power{tapper_->session().pup_tap_power()};
    for (int i = 0; i < 4; ++i) {
        h_.run_for(1.0);
        shown.push_back(pup->label()->text());
        power.push_back(tapper_->session().pup_tap_power());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"4s", "3s", "2s", "1s", "0s"}));
    // The bonus ends in the same second that the label reaches 0s, not when the icon disappears.
    EXPECT_EQ(power, (std::vector<double>{1.2, 1.2, 1.2, 1.2, 1.0}));
    EXPECT_TRUE(pup->timer()->is_stopped());
    h_.run_for(1.0);
    EXPECT_EQ(icon(POWER_UP), nullptr);
    EXPECT_TRUE(tapper_->pup_manager()->power_ups().empty());
}

TEST_F(PowerUpTest, EachKindRestoresExactlyAlsoWhenCaughtAgainWhileItsIconVanishes) {
    start_lucky_camp();
    // Taken before any bonus starts, as the value pirate luck has to return to.
    const double odds = tapper_->session().treasure_odds();
    const std::vector<double> off{1.0, 1.0, odds};
    const std::vector<double> on{1.7, 20.0, odds + kPirateLuck};
    std::vector<Kind> all = kinds();
    for (size_t k = 0; k < all.size(); ++k) {
        const std::string type(all[k].type);
        tapper_->spawn_power_up_UI(type);
        EXPECT_DOUBLE_EQ(all[k].effect(*tapper_), on[k]) << type;
        h_.run_for(4.0);
        // Exact comparison on purpose: undoing a bonus must leave no rounding error that could
        // build up over repeated catches.
        EXPECT_EQ(all[k].effect(*tapper_), off[k]) << type;
        ASSERT_NE(icon(type), nullptr) << type << " still shrinking away";
        // Caught again while the icon vanishes: the bonus starts again and counts on.
        tapper_->spawn_power_up_UI(type);
        // The old count had run out, so the new one starts at 4 and not at a sum.
        EXPECT_EQ(icon(type)->label()->text(), "4s") << type;
        EXPECT_DOUBLE_EQ(all[k].effect(*tapper_), on[k]) << type;
        h_.run_for(4.0);
        EXPECT_EQ(all[k].effect(*tapper_), off[k]) << type;
        // Leaves time for a leftover ending of the first catch to fire, which would take the bonus
        // away a second time.
        h_.run_for(3.0);
        EXPECT_EQ(all[k].effect(*tapper_), off[k]) << type << " ends only once";
        EXPECT_EQ(icon(type), nullptr) << type;
    }
}

TEST_F(PowerUpTest, CatchingARunningKindAddsTimeWithoutStackingTheEffect) {
    start_lucky_camp();
    tapper_->spawn_power_up_UI(std::string(POWER_UP));
    h_.run_for(2.0);
    EXPECT_EQ(icon(POWER_UP)->count(), 2);
    tapper_->spawn_power_up_UI(std::string(POWER_UP));
    // 2 seconds left plus 4 new ones make 6, while the factor stays 1.7 instead of being applied
    // twice.
    EXPECT_EQ(icon(POWER_UP)->count(), 6);
    EXPECT_EQ(icon(POWER_UP)->label()->text(), "6s");
    EXPECT_DOUBLE_EQ(tapper_->session().pup_tap_power(), 1.7);
    EXPECT_EQ(tapper_->pup_manager()->power_ups().size(), 1u);
    // Five of the six seconds have passed, so the bonus must still hold; it ends with the sixth.
    h_.run_for(5.0);
    EXPECT_DOUBLE_EQ(tapper_->session().pup_tap_power(), 1.7);
    h_.run_for(1.0);
    EXPECT_DOUBLE_EQ(tapper_->session().pup_tap_power(), 1.0);
}

TEST_F(PowerUpTest, OverlappingKindsEndOnTheirOwnAndTheIconsBelowMoveUp) {
    start_lucky_camp();
    const double odds = tapper_->session().treasure_odds();
    // Caught at 0, 1 and 2 seconds, the kinds end at 4, 5 and 6. The loop leaves the clock at 3,
    // with all three icons up and 100 apart.
    for (std::string_view type : kTypes) {
        tapper_->spawn_power_up_UI(std::string(type));
        h_.run_for(1.0);
    }
    EXPECT_EQ(icon_y(POWER_UP), 0.0);
    EXPECT_EQ(icon_y(TIME_IS_MONEY), 100.0);
    EXPECT_EQ(icon_y(PIRATE_LUCK), 200.0);
    h_.run_for(1.5);  // the first has ended and shrunk away
    EXPECT_EQ(icon(POWER_UP), nullptr);
    EXPECT_DOUBLE_EQ(tapper_->session().pup_tap_power(), 1.0);
    EXPECT_DOUBLE_EQ(tapper_->session().pup_time_is_money(), 20.0);
    EXPECT_DOUBLE_EQ(tapper_->session().treasure_odds(), odds + kPirateLuck);
    EXPECT_EQ(icon_y(TIME_IS_MONEY), 0.0);
    EXPECT_EQ(icon_y(PIRATE_LUCK), 100.0);
    // The clock is now at 6.5 seconds, past the last end at 6 and the half second allowed for its
    // icon to vanish.
    h_.run_for(2.0);
    EXPECT_EQ(tapper_->session().pup_time_is_money(), 1.0);
    EXPECT_EQ(tapper_->session().treasure_odds(), odds);
    EXPECT_TRUE(tapper_->pup_manager()->power_ups().empty());
}

TEST_F(PowerUpTest, WhenTheLowestIconEndsTheOthersStayPut) {
    start_lucky_camp();
    for (std::string_view type : kTypes) {
        tapper_->spawn_power_up_UI(std::string(type));
    }
    h_.run_for(1.0);
    // With 3 seconds left, another 4 keep these two running until 7. Pirate luck, at the bottom,
    // ends at 4 and is gone when the icons are checked at 5.
    tapper_->spawn_power_up_UI(std::string(POWER_UP));
    tapper_->spawn_power_up_UI(std::string(TIME_IS_MONEY));
    h_.run_for(4.0);
    EXPECT_EQ(icon(PIRATE_LUCK), nullptr);
    EXPECT_EQ(icon_y(POWER_UP), 0.0);
    EXPECT_EQ(icon_y(TIME_IS_MONEY), 100.0);
}

// It enters from above the canvas, swings 200 to each side while it sinks 70 a second, and is
// gone only once it has passed below the Camp's buttons.
TEST_F(PowerUpTest, FlyingPowerUpEntersFromAboveAndLeavesBelowTheButtons) {
    start_camp();
    tapper_->spawn_power_up();
    h_.step();
    PowerUpContainer* pup = flying();
    ASSERT_NE(pup, nullptr);
    Rect2 first = pup->global_rect();
    EXPECT_LE(first.position.y + first.size.y, 0.0);
    // One frame has already been stepped, so this brings the flight to exactly one second.
    h_.run_for(1.0 - 1.0 / 60.0);
    // 200 x sin(2) is about 182, so the centre is near x = 422 after one second.
    EXPECT_NEAR(pup->global_rect().center().x, 240.0 + 200.0 * std::sin(2.0), 1e-6);
    // The power-up sinks 70 / 60 of a unit per frame, so 3.5 allows for three frames.
    EXPECT_NEAR(pup->global_rect().center().y, -110.0 + 70.0, 3.5);
    double lowest_button = 0.0;
    for (const char* name : {"ShopsButton", "InventoryButton", "AutoClickerButton", "GrindButton",
                             "ShopsButtonCaption", "InventoryButtonCaption"}) {
        Rect2 r = tapper_->find_as<Control>(name)->global_rect();
        lowest_button = std::max(lowest_button, r.position.y + r.size.y);
    }
    Rect2 last = pup->global_rect();
    int frames = 0;
    while (flying() == pup && frames < 60 * 60) {
        // Stored before each step, because the power-up may be gone after it and must not be read
        // then. The frame limit ends the loop if it never leaves.
        last = pup->global_rect();
        h_.step();
        ++frames;
    }
    EXPECT_EQ(flying(), nullptr);
    // The top edge is compared, so the whole power-up is below the buttons in its last frame.
    EXPECT_GE(last.position.y, lowest_button);
    EXPECT_TRUE(tapper_->pup_manager()->power_ups().empty());
}

// Wherever it flies over a button that could be pressed, the button still takes the press on
// its centre: the power-up passes behind the status bar, the button row and the Gold / Exp panel.
TEST_F(PowerUpTest, AButtonItCrossesStillTakesThePressOnItsCentre) {
    start_camp();
    TextCache text(h_.world().fonts());
    GuiRouter router(text);
    h_.tree().set_input_router(&router);
    std::vector<BaseButton*> buttons;
    // The lambda calls itself, which it can do through the std::function variable it captures by
    // reference.
    std::function<void(Node&)> collect = [&](Node& n) {
        if (auto* b = dynamic_cast<BaseButton*>(&n)) {
            buttons.push_back(b);
        }
        for (Node* c : n.children()) {
            collect(*c);
        }
    };
    collect(h_.root());
    tapper_->spawn_power_up();
    h_.step();
    PowerUpContainer* pup = flying();
    ASSERT_NE(pup, nullptr);
    int crossings = 0;
    while (flying() == pup) {
        Rect2 over = pup->global_rect();
        for (BaseButton* b : buttons) {
            Vec2 centre = b->global_rect().center();
            // Hidden and disabled buttons take no press anyway, so just the ones that could be
            // pressed count as crossings.
            if (!b->is_visible_in_tree() || b->is_disabled() || !over.contains(centre)) {
                continue;
            }
            ++crossings;
            EXPECT_EQ(router.control_at(h_.root(), centre), b)
                << b->name() << " at " << pup->timer() << " s";
        }
        h_.step();
    }
    // Without a crossing the loop would have checked nothing and the test would pass empty.
    EXPECT_GT(crossings, 0) << "the flight crosses no button";
    // The router is local to the test while the tree belongs to the fixture, so the tree must let
    // go of it first.
    h_.tree().set_input_router(nullptr);
}

TEST_F(PowerUpTest, ATouchCatchesItOnceAndIsNoTap) {
    start_camp();
    TextCache text(h_.world().fonts());
    GuiRouter router(text);
    h_.tree().set_input_router(&router);
    tapper_->spawn_power_up();
    // After 8 seconds the centre has sunk to about -110 + 8 x 70 = 450, well inside the canvas.
    h_.run_for(8.0);
    PowerUpContainer* pup = flying();
    ASSERT_NE(pup, nullptr);
    Vec2 at = pup->global_rect().center();
    click(at);
    EXPECT_TRUE(pup->caught());
    EXPECT_EQ(root_->player_data.total_camp_tap_count, 0);
    ASSERT_EQ(tapper_->pup_manager()->power_ups().size(), 1u);
    const std::string type = pup->get_pup_type();
    EXPECT_EQ(icon(type)->count(), 4);
    // The caught power-up is still on screen, but a second touch passes through it: it counts as a
    // camp tap and adds no time.
    click(pup->global_rect().center());
    EXPECT_EQ(root_->player_data.total_camp_tap_count, 1);
    EXPECT_EQ(icon(type)->count(), 4);
    h_.run_for(1.0);
    EXPECT_EQ(flying(), nullptr);
    h_.tree().set_input_router(nullptr);
}

}  // namespace
}  // namespace gleam::testing
