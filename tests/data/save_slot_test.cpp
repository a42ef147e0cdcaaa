/*
 * Runs SaveSlot against real files in a temporary folder. A table of cases sets what the main and
 * backup files hold before a load. One parameterised test then checks which record came back, what
 * was printed, what the main file holds afterwards and which unreadable files were kept beside it.
 * Different gold amounts in the two files show where the loaded record came from. A separate test
 * covers saving, to both files and to a path that cannot be written.
 */
#include "game/data/save_slot.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "tests/data/temp_folder.h"

namespace gleam {
namespace {

namespace fs = std::filesystem;

// Passed to load() in place of the clock, so a run does not depend on when it happens.
constexpr int64_t kNow = 1'767'225'600;
const char* const kGood = "good";  // stands for a valid record of the case's gold

// One starting state of the two files and what a load must make of it.
struct SlotCase {
    const char* name;
    const char* main;    // the file's text, kGood, or null for no file
    const char* backup;  // the same
    // Tells the source of the record: 100 is the main file, 50 the backup, 0 a fresh record.
    double expected_gold;
    // Each entry is searched for on its own, so their order is not checked, and an empty list does
    // not demand silence.
    std::vector<const char*> console;  // lines, or parts of lines, that must be printed
    int kept_main;                     // unreadable copies kept beside each file
    int kept_backup;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const SlotCase& c, std::ostream* out) {
    *out << c.name;
}

// Ends after the 3, with no closing brace. The text is 28 bytes long, which is where the
// "truncated at byte 28" in the cases comes from.
const char* const kTruncated = "{\"gold\": 12, \"experience\": 3";

const SlotCase kSlotCases[] = {
    {"main loads", kGood, kGood, 100, {}, 0, 0},
    {"missing main, good backup", nullptr, kGood, 50, {"Restored from backup."}, 0, 0},
    {"missing main, no backup", nullptr, nullptr, 0, {}, 0, 0},
    // The fresh record's first backup save would replace the unreadable backup.
    {"missing main, corrupt backup",
     nullptr,
     kTruncated,
     0,
     {"Kept the unreadable save as", "truncated at byte 28"},
     0,
     1},
    {"corrupt main, good backup",
     kTruncated,
     kGood,
     50,
     {"Kept the unreadable save as", "truncated at byte 28", "Restored from backup."},
     1,
     0},
    {"corrupt main and backup",
     kTruncated,
     kTruncated,
     0,
     {"Backup file exists but couldn't be loaded. TRYING AGAIN"},
     1,
     1},
    {"corrupt main, no backup",
     kTruncated,
     nullptr,
     0,
     {"No save or backup found. Creating new player data."},
     1,
     0},
    // Valid JSON that is not a record must not pass for a fresh one.
    {"empty object", "{}", kGood, 50, {"not a player record", "Restored from backup."}, 1, 0},
    {"version only", "{\"format_version\": 1}", kGood, 50, {"not a player record"}, 1, 0},
    {"another program's JSON",
     "{\"window\": {\"width\": 800}, \"theme\": \"dark\"}",
     kGood,
     50,
     {"not a player record"},
     1,
     0},
    {"newer version",
     "{\"format_version\": 7, \"gold\": 3}",
     kGood,
     50,
     {"save comes from a newer version of the game (format 7"},
     1,
     0},
    {"folder in place of the main file", "<folder>", kGood, 50, {"is a directory"}, 1, 0},
};

class SaveSlotFallback : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SaveSlotFallback, LoadsKeepsAsideAndWritesBack) {
    const SlotCase& c = GetParam();
    testing::TempFolder folder;
    const fs::path main = folder.path() / "save" / "PlayerData.json";
    const fs::path backup = folder.path() / "save" / "backup" / "PlayerData.json";
    // The backup folder lies inside the main file's folder, so this one call makes both. They must
    // exist even in the cases without files, because directory_iterator throws on a missing
    // folder.
    fs::create_directories(backup.parent_path());
    // Puts one file in its starting state. Null leaves it absent, and "<folder>" makes a directory
    // under the file's name.
    auto place = [](const char* text, const fs::path& file, double gold) {
        if (text == nullptr) {
            return;
        }
        // Compares pointers, not text, so a case has to use kGood itself to get a valid record.
        if (text == kGood) {
            PlayerData record;
            record.gold = gold;
            testing::write_text(file, encode_player_data(record));
        } else if (std::string(text) == "<folder>") {
            fs::create_directory(file);
        } else {
            testing::write_text(file, text);
        }
    };
    place(c.main, main, 100);
    place(c.backup, backup, 50);

    std::ostringstream console;
    const PlayerData loaded = SaveSlot(main, backup, console).load(kNow);

    EXPECT_DOUBLE_EQ(loaded.gold, c.expected_gold);
    for (const char* line : c.console) {
        EXPECT_NE(console.str().find(line), std::string::npos) << console.str();
    }
    // Read back from disk, because a load that fell back must also leave a readable main file.
    // With a corrupt main and a good backup, that file must now hold gold 50.
    const LoadResult written = load_player_data_file(main);
    ASSERT_EQ(written.status, LoadStatus::Loaded) << "the main file holds the record now played";
    EXPECT_DOUBLE_EQ(written.player_data->gold, c.expected_gold);

    // Looks at one folder without descending, so copies kept beside the backup are not counted for
    // the main file. Folders count as well as files, which the "folder in place of the main file"
    // case relies on.
    auto kept_in = [](const fs::path& dir) {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().filename().string().rfind("PlayerData.corrupt-", 0) == 0) {
                kept.push_back(entry.path());
            }
        }
        return kept;
    };
    const std::vector<fs::path> kept_main = kept_in(main.parent_path());
    EXPECT_EQ(static_cast<int>(kept_main.size()), c.kept_main);
    EXPECT_EQ(static_cast<int>(kept_in(backup.parent_path()).size()), c.kept_backup);
    // Kept untouched: the copy holds exactly what the player's file held.
    if (kept_main.size() == 1 && fs::is_regular_file(kept_main.front())) {
        EXPECT_EQ(testing::read_text(kept_main.front()), c.main);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveSlotFallback, ::testing::ValuesIn(kSlotCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must stay distinct after the change. "another program's JSON"
                             // becomes "another_program_s_JSON".
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 // The cast matters because isalnum is undefined for a negative
                                 // char.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST(SaveSlot, SavesGoToTheirOwnFileAndAFailureIsReported) {
    testing::TempFolder folder;
    const fs::path main = folder.path() / "save" / "PlayerData.json";
    const fs::path backup = folder.path() / "save" / "backup" / "PlayerData.json";
    std::ostringstream console;
    SaveSlot slot(main, backup, console);
    PlayerData record;
    record.gold = 7;
    ASSERT_TRUE(slot.save(record));
    // A different amount for the backup shows up a save that went to the wrong file.
    record.gold = 8;
    ASSERT_TRUE(slot.save_backup(record));
    EXPECT_DOUBLE_EQ(load_player_data_file(main).player_data->gold, 7.0);
    EXPECT_DOUBLE_EQ(load_player_data_file(backup).player_data->gold, 8.0);

    // The main file is a regular file by now, so a path that treats it as a folder cannot be
    // written.
    SaveSlot inside_a_file(main / "inner", backup, console);
    EXPECT_FALSE(inside_a_file.save(record));
    EXPECT_NE(console.str().find("Save failed: "), std::string::npos) << console.str();
}

}  // namespace
}  // namespace gleam
