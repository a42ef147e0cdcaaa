/*
 * Opens the info panel of several stats and checks that its text gives the effect at the current
 * level and at the next one. The levels are set in the record first, then a table pairs an info
 * button with the title and a piece of text to find. One StatInfoPanel serves all of these stats,
 * so it is closed after each case.
 */
#include "game/menu/stat_info.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "game/core/formulas.h"
#include "game/menu/main_menu.h"
#include "tests/menu/main_menu_fixture.h"

namespace gleam {
namespace {

using StatInfoTest = testing::MainMenuFixture;

TEST_F(StatInfoTest, EachStatTellsWhatItDoesNowAndAtTheNextLevel) {
    PlayerData record = returning_player();
    record.endurance = 3;
    record.luck = 7;
    record.perception = 60;
    open_menu(record);
    // The text is searched for as a part, so a stat with two effects gets two cases with the same
    // button.
    struct Case {
        const char* info_button;
        const char* title;
        std::string shows;
    };
    // The luck figures need real division: 0.01 + 7 / 6 x 0.01 is 0.0217, shown as 2.2%, where
    // whole numbers would give 2.0%. At level 60 there is no next level to show.
    const Case cases[] = {
        {"AttributesAndTraitsNode/EnduranceStatPanel/EnduranceInfoButton", "Endurance, level 3",
         "3 minutes  >  4 minutes at level 4"},
        {"AttributesAndTraitsNode/EnduranceStatPanel/EnduranceInfoButton", "Endurance, level 3",
         std::to_string(get_challenge_mode_time(3)) + " seconds  >  " +
             std::to_string(get_challenge_mode_time(4)) + " seconds"},
        // The chances per break: 0.01 + luck / 6 x 0.01 and 0.01 + luck / 12 x 0.01.
        {"AttributesAndTraitsNode/LuckStatPanel/LuckInfoButton", "Luck, level 7",
         "2.2%  >  2.3% at level 8"},
        {"AttributesAndTraitsNode/LuckStatPanel/LuckInfoButton", "Luck, level 7",
         "1.6%  >  1.7% at level 8"},
        {"AttributesAndTraitsNode/PerceptionStatPanel/PerceptionInfoButton", "Perception, level 60",
         "16 seconds  (the highest level)"},
        {"AttributesAndTraitsNode/AvariceStatPanel/AvariceInfoButton", "Avarice, level 1",
         "1.1x  >  1.2x at level 2"},
    };
    for (const Case& c : cases) {
        tap(c.info_button);
        auto* panel = control<StatInfoPanel>("StatInfoPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->is_visible()) << c.info_button;
        EXPECT_EQ(control<Label>("StatInfoPanel/TitleLabel")->text(), c.title);
        EXPECT_NE(panel->text_label()->text().find(c.shows), std::string::npos)
            << panel->text_label()->text();
        // The panel must be hidden again, or the visibility check of the next case would pass
        // without its button doing anything.
        tap("StatInfoPanel/CloseButton");
        EXPECT_FALSE(panel->is_visible());
    }
}

}  // namespace
}  // namespace gleam
