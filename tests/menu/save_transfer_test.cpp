/*
 * Drives restoring an earlier day's game and importing an exported one through the real menu, then
 * compares the record in memory with the files on disk. Both paths share a shape: a tap offers a
 * game in the confirm panel, a long hold accepts it, and the game being replaced is written as
 * today's history copy. Gold amounts act as name tags, so a test can tell which game ended up in
 * the main, backup or history file. A refused import, or a current game that cannot be kept, must
 * end in a message with nothing changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/os/recording_os.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/save_export.h"
#include "game/data/save_history.h"
#include "game/menu/save_transfer_node.h"
#include "tests/data/temp_folder.h"
#include "tests/menu/settings_fixture.h"

namespace gleam {
namespace {

namespace fs = std::filesystem;

class SaveTransferTest : public testing::SettingsFixture {
  protected:
    // label() and shown() add this prefix themselves and take short paths, while tap() and
    // control() take the whole path, so those calls go through node().
    static constexpr const char* kNode = "SettingsNode/SaveTransferNode/";

    PlayerData player(double gold) {
        PlayerData record = returning_player();
        record.gold = gold;
        return record;
    }
    fs::path history() const { return dir_ / "save" / "history"; }
    fs::path history_file(CalendarDay day) const { return history() / history_file_name(day); }
    // Counts back in steps of 86400 seconds from the harness world's clock and lets its os turn
    // the result into a local date: days_ago(3) is the date 259200 seconds before the simulated
    // now.
    CalendarDay days_ago(int days) {
        const LocalDate d = h_.world().os().local_date(h_.world().now() - 86400.0 * days);
        return {d.year, d.month, d.day};
    }
    std::string node(const std::string& path) const { return kNode + path; }
    std::string label(const std::string& path) { return control<Label>(node(path))->text(); }
    bool shown(const std::string& path) { return control(node(path))->is_visible_in_tree(); }
    void hold_yes(double seconds) {
        press_down(node("ConfirmPanel/ConfirmButton"), seconds);
        lift();
    }
    void put_on_clipboard(const std::string& text) { h_.world().os().set_clipboard_text(text); }
};

TEST_F(SaveTransferTest, RestoringADayNeedsTheFullHoldAndCanItselfBeUndone) {
    const CalendarDay earlier = days_ago(3);
    // The copy is written before the menu opens, so it is already on disk when the day list is
    // shown.
    write_record(history_file(earlier), player(100));
    open_settings(player(500));
    tap("SettingsNode/SettingsPanel/HistoryButton");
    ASSERT_TRUE(shown("HistoryPanel"));
    const std::string row = "HistoryPanel/DayList/Day" + day_text(earlier);
    EXPECT_NE(control<Button>(node(row))->text().find("Gold 100"), std::string::npos);

    tap(node(row));
    ASSERT_TRUE(shown("ConfirmPanel"));
    EXPECT_NE(label("ConfirmPanel/Label").find("Gold 100"), std::string::npos);
    // 2.5 seconds is short of the full hold and 3.2 is past it. The second hold presses the same
    // button without choosing the day again, so letting go early must leave the question open.
    hold_yes(2.5);
    EXPECT_EQ(root_->player_data.gold, 500) << "let go early: nothing changes";
    EXPECT_EQ(read_record(main_file()).gold, 500);

    hold_yes(3.2);
    EXPECT_EQ(root_->player_data.gold, 100);
    EXPECT_EQ(read_record(main_file()).gold, 100);
    // The backup holds the restored game too, so of the files checked here today's history copy is
    // the one that still has the 500.
    EXPECT_EQ(read_record(backup_file()).gold, 100);
    const CalendarDay today = root_->today();
    EXPECT_EQ(read_record(history_file(today)).gold, 500) << "the replaced game is today's copy";
    h_.run_for(1.0);

    // Undo: today's copy brings back the game as it was before the restore.
    tap("ButtonsNode/SettingsButton");
    tap("SettingsNode/SettingsPanel/HistoryButton");
    tap(node("HistoryPanel/DayList/Day" + day_text(today)));
    hold_yes(3.2);
    EXPECT_EQ(read_record(main_file()).gold, 500);
    // The two games have swapped places. The chosen copy has to be read before the current game is
    // written over the same day's file, or the 500 would be lost.
    EXPECT_EQ(read_record(history_file(today)).gold, 100);
}

TEST_F(SaveTransferTest, AnExportImportsBackAfterTheHoldAndTheReplacedGameIsKept) {
    PlayerData exported = player(2500);
    exported.power = 9;
    open_settings(exported);
    tap("SettingsNode/SettingsPanel/ExportButton");
    const std::string text = h_.world().os().clipboard_text();
    ASSERT_TRUE(text.starts_with("GLEAMORE-SAVE-v" + std::to_string(kSaveFormatVersion) + ":"));
    // One export goes to two places, the clipboard and a dated file in the save folder, and both
    // must hold the same text.
    EXPECT_EQ(testing::read_text(dir_ / "save" / export_file_name(root_->today())), text);
    EXPECT_TRUE(shown("MessagePanel"));
    tap(node("MessagePanel/OkButton"));

    // Play on, then bring the exported game back.
    root_->player_data.gold = 9000;
    // Gold and power both move away from the exported values and are saved, so finding 2500 and 9
    // later proves the import replaced the record and the main file.
    root_->player_data.power = 20;
    root_->save_game();
    tap("SettingsNode/SettingsPanel/ImportButton");
    ASSERT_TRUE(shown("ConfirmPanel"));
    // The question shows gold abbreviated: 2500 / 1000 gives 2.50K.
    EXPECT_NE(label("ConfirmPanel/Label").find("Gold 2.50K"), std::string::npos)
        << label("ConfirmPanel/Label");
    hold_yes(3.2);
    EXPECT_EQ(root_->player_data.gold, 2500);
    EXPECT_EQ(root_->player_data.power, 9);
    EXPECT_EQ(read_record(main_file()).power, 9);
    EXPECT_EQ(read_record(history_file(root_->today())).gold, 9000);
}

TEST_F(SaveTransferTest, ARefusedImportSaysWhyAndChangesNothing) {
    PlayerData other = player(777);
    const std::string good = encode_export_text(other);
    struct Case {
        const char* name;
        std::string clipboard;
        const char* says;
    };
    // Each text fails a different check. The tampered one swaps its last character for a '0', or
    // for a '1' if it was '0', so it always differs from the good text. The newer one drops 17
    // characters, the length of "GLEAMORE-SAVE-v", one version digit and the colon, and puts a
    // higher version in front.
    const Case cases[] = {
        {"empty clipboard", "", "not a Gleamore save"},
        {"truncated", good.substr(0, good.size() / 2), "incomplete"},
        {"tampered", good.substr(0, good.size() - 1) + (good.back() == '0' ? "1" : "0"),
         "checksum"},
        {"newer version", "GLEAMORE-SAVE-v9:" + good.substr(17), "newer version"},
    };
    open_settings(player(500));
    const std::string before = testing::read_text(main_file());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put_on_clipboard(c.clipboard);
        tap("SettingsNode/SettingsPanel/ImportButton");
        ASSERT_TRUE(shown("MessagePanel"));
        EXPECT_NE(label("MessagePanel/Label").find(c.says), std::string::npos)
            << label("MessagePanel/Label");
        EXPECT_FALSE(shown("ConfirmPanel/ConfirmButton"));
        // A refused text must leave no pending game behind that a later hold could accept.
        EXPECT_FALSE(root_->instancedMenu()
                         ->find_as<SaveTransferNode>("SettingsNode/SaveTransferNode")
                         ->pending()
                         .has_value());
        // Closing the message has to lead back to the settings panel, because the next case taps
        // ImportButton there.
        tap(node("MessagePanel/OkButton"));
        EXPECT_TRUE(control("SettingsNode/SettingsPanel")->is_visible_in_tree());
    }
    EXPECT_EQ(root_->player_data.gold, 500);
    EXPECT_EQ(testing::read_text(main_file()), before);
    EXPECT_FALSE(fs::exists(history_file(root_->today())));
}

// Without its way back a restore or an import does not go ahead: with the history folder
// replaced by a file (as a full disk would refuse it too), the game stays as it was and the
// player reads why.
TEST_F(SaveTransferTest, NothingIsReplacedWhenTheCurrentGameCannotBeKept) {
    const CalendarDay earlier = days_ago(2);
    write_record(history_file(earlier), player(100));
    put_on_clipboard(encode_export_text(player(777)));
    struct Case {
        const char* name;
        std::function<void()> choose;
    };
    // The taps are wrapped in functions because the menu is not open yet; they run inside the
    // loop, after open_settings.
    const Case cases[] = {
        {"restore",
         [&] {
             tap("SettingsNode/SettingsPanel/HistoryButton");
             tap(node("HistoryPanel/DayList/Day" + day_text(earlier)));
         }},
        {"import", [&] { tap("SettingsNode/SettingsPanel/ImportButton"); }},
    };
    open_settings(player(500));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = testing::read_text(main_file());
        c.choose();
        ASSERT_TRUE(shown("ConfirmPanel"));
        // The folder goes while the question is asked; what was offered is held in memory.
        fs::rename(history(), dir_ / "save" / "history-aside");
        // With a plain file at the folder's path, creating a copy beneath it fails with "Not a
        // directory", the reason the message quotes.
        testing::write_text(history(), "not a folder");
        hold_yes(3.2);

        EXPECT_EQ(root_->player_data.gold, 500);
        EXPECT_EQ(testing::read_text(main_file()), before);
        ASSERT_TRUE(shown("MessagePanel"));
        EXPECT_EQ(label("MessagePanel/Label"),
                  "Could not keep the current game: Not a directory. Nothing was changed.");
        tap(node("MessagePanel/OkButton"));
        // The file has to go first, since a folder cannot be renamed onto a plain file. Putting
        // the folder back lets the next case start from the same state.
        fs::remove(history());
        fs::rename(dir_ / "save" / "history-aside", history());
    }
}

}  // namespace
}  // namespace gleam
