/*
 * Follows the saves made while one screen leaves for another. leave_for writes the backup at once
 * and starts the fade; when the fade ends, the new screen is built, the main save is written and
 * the old screen is freed. The tests read both save files back between frames to see which one has
 * changed.
 */
#include <gtest/gtest.h>

#include "game/camp/tapper_menu.h"
#include "game/core/screen.h"
#include "game/menu/main_menu.h"
#include "tests/core/master_node_fixture.h"

namespace gleam {
namespace {

using UtilsTransitionTest = testing::MasterNodeFixture;

TEST_F(UtilsTransitionTest, BackupAtThePressMainSaveAfterTheNewScreenIsBuiltThenTheCallerGoes) {
    MasterNode* root = start();
    h_.step();
    Screen* menu = root->instancedMenu();
    ASSERT_NE(dynamic_cast<MainMenu*>(menu), nullptr);
    std::weak_ptr<void> menu_life = menu->life();

    // The new amount exists only in memory, so finding 123 in a file proves that the file was
    // written after this line.
    root->player_data.gold = 123.0;
    menu->leave_for(ScreenId::camp, nullptr);
    EXPECT_DOUBLE_EQ(read_record(backup_file()).gold, 123.0);
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, 0.0) << "the main save waits for the fade";

    h_.step(29);
    EXPECT_EQ(root->instancedMenu(), menu);
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, 0.0);
    h_.step();
    EXPECT_NE(dynamic_cast<TapperMenu*>(root->instancedMenu()), nullptr);
    EXPECT_DOUBLE_EQ(read_record(main_file()).gold, 123.0);
    EXPECT_TRUE(menu_life.expired());
}

TEST_F(UtilsTransitionTest, TheMainSaveSeesWhatBuildingTheNewScreenChanged) {
    MasterNode* root = start();
    h_.step();
    Screen* menu = root->instancedMenu();
    // Going to another screen first means that the Main Menu has to be built anew on the way back.
    menu->leave_for(ScreenId::expedition, nullptr);
    h_.step(30);
    Screen* expedition = root->instancedMenu();
    ASSERT_NE(expedition, menu);

    // Opening the Main Menu for the first time clears this flag; a save taken before the build
    // would still hold it.
    root->player_data.first_time_opened = true;
    expedition->leave_for(ScreenId::main_menu, nullptr);
    h_.step(30);
    EXPECT_NE(dynamic_cast<MainMenu*>(root->instancedMenu()), nullptr);
    EXPECT_FALSE(read_record(main_file()).first_time_opened);
}

}  // namespace
}  // namespace gleam
