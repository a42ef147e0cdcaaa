/*
 * Follows the player from screen to screen by pressing the screens' own buttons. A press writes
 * the backup, a fade covers the old screen, then the root builds the target and the main save is
 * written. open starts the game on a chosen screen, and the probe screen shows that the root goes
 * by the registered identifier and not by a fixed class.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/base_button.h"
#include "engine/ui/button.h"
#include "game/core/screen_registry.h"
#include "tests/menu/main_menu_fixture.h"

namespace gleam::testing {
namespace {

class ScreenListTest : public MainMenuFixture {
  protected:
    // The pointer is only borrowed and the screen dies when it is left, so callers must not use it
    // after that.
    Screen* open(int64_t default_screen) {
        PlayerData record = returning_player();
        record.default_screen = default_screen;
        // Past the first expedition visit, whose help panel holds the screen buttons.
        record.expedition_count = 2;
        open_menu(record);
        return root_->instancedMenu();
    }
};

struct Leave {
    int64_t from;  // default_screen
    const char* button;
    const char* second_press;  // pressed while the fade covers: ignored
    const char* arrives;
};

TEST_F(ScreenListTest, EveryScreenLeavesOnceFadesThenBuildsItsTarget) {
    // Each pair of rows swaps its two buttons, so a second press that was wrongly obeyed would
    // arrive at the other row's screen and fail the check.
    const Leave cases[] = {
        {0, "StatusPanel/TapScreenButton", "StatusPanel/ExpeditionScreenButton", "TapperMenu"},
        {0, "StatusPanel/ExpeditionScreenButton", "StatusPanel/TapScreenButton", "ExpeditionMenu"},
        {-1, "StatusPanel/HomeButton", "StatusPanel/ExpeditionButton", "MainMenu"},
        {-1, "StatusPanel/ExpeditionButton", "StatusPanel/HomeButton", "ExpeditionMenu"},
        {1, "StatusPanel/MainMenuButton", "StatusPanel/CampButton", "MainMenu"},
        {1, "StatusPanel/CampButton", "StatusPanel/MainMenuButton", "TapperMenu"},
    };
    for (const Leave& c : cases) {
        SCOPED_TRACE(c.button);
        Screen* from = open(c.from);
        // A weak pointer does not keep the screen's token alive; once expired, it shows the old
        // screen was destroyed and not merely hidden.
        std::weak_ptr<void> from_life = from->life();
        root_->player_data.gold = 321;
        tap(c.button);
        EXPECT_EQ(read_record(backup_file()).gold, 321.0) << "the backup is written at the press";
        EXPECT_EQ(read_record(main_file()).gold, 0.0) << "the main save waits for the new screen";
        // The covering fade swallows taps, so the second press goes to the button itself.
        control<BaseButton>(c.second_press)->pressed.emit();
        h_.run_for(2.0);
        ASSERT_NE(root_->instancedMenu(), nullptr);
        EXPECT_EQ(root_->instancedMenu()->type_name(), c.arrives);
        EXPECT_EQ(read_record(main_file()).gold, 321.0);
        EXPECT_TRUE(from_life.expired());
        // The root goes before its files, and the save folder is removed so the next case does not
        // start from what this one wrote.
        root_->queue_free();
        h_.step();
        std::filesystem::remove_all(dir_ / "save");
    }
}

// A screen that only tells what it was built with, and leaves for the Camp.
class ProbeScreen : public Screen {
  public:
    ProbeScreen() : Screen("PROBE") {}
    std::string_view type_name() const override { return "ProbeScreen"; }

  protected:
    void _ready() override {
        auto* camp = make_child<Button>("CampButton", "Camp");
        camp->set_rect({{240, 760}, {600, 150}});
        camp->pressed.connect(this, [this, camp] { leave_for(ScreenId::camp, camp); });
    }
};

TEST_F(ScreenListTest, TheRootBuildsWhateverIsRegisteredUnderAnIdentifier) {
    // Registration has to come before open, which builds the starting screen; default_screen 1
    // leads to the expedition entry.
    screens_.add(ScreenId::expedition, [] { return std::make_unique<ProbeScreen>(); });
    Screen* probe = open(1);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->type_name(), "ProbeScreen");
    EXPECT_EQ(probe->master(), root_);
    tap("CampButton");
    h_.run_for(2.0);
    EXPECT_EQ(root_->instancedMenu()->type_name(), "TapperMenu");
    // No time is run after this call: the direct route builds at once, without the fade.
    root_->instantiateExpeditionMenu();
    EXPECT_EQ(root_->instancedMenu()->type_name(), "ProbeScreen");
}

TEST(ScreenRegistry, AScreenNobodyRegisteredIsRefused) {
    ScreenRegistry empty;
    EXPECT_FALSE(empty.has(ScreenId::camp));
    // build throws for an unknown identifier, so has is the way to ask first.
    EXPECT_THROW(empty.build(ScreenId::camp), std::logic_error);
}

}  // namespace
}  // namespace gleam::testing
