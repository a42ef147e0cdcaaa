/*
 * Checks the dated copies kept of a save: how a day turns into a file name and back, which copies
 * are pruned, and what the history folder holds after several saves. The naming and pruning tests
 * work on plain values, while the SaveHistoryFolder tests write real files under a temporary
 * folder and read them back through the loader. Each test passes its days in, so these calls get
 * fixed dates. The last test covers the summary figures worked out from a record.
 */
#include "game/data/save_history.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "tests/data/temp_folder.h"

namespace gleam {
namespace {

namespace fs = std::filesystem;

TEST(SaveHistoryNames, OnlyNamesOfRealDaysInTheExactShapeAreHistoryFiles) {
    EXPECT_EQ(history_file_name({2026, 12, 30}), "PlayerData-2026-12-30.json");
    EXPECT_EQ(history_file_name({2024, 2, 29}), "PlayerData-2024-02-29.json");
    // 1900 divides by 4 but is a century that does not divide by 400, so it has no 29 February,
    // while 2024 above does. The year has to fit four digits: 10000 would need a fifth.
    for (CalendarDay bad :
         {CalendarDay{2025, 2, 29}, CalendarDay{1900, 2, 29}, CalendarDay{2026, 13, 1},
          CalendarDay{2026, 4, 31}, CalendarDay{0, 1, 1}, CalendarDay{10000, 1, 1},
          CalendarDay{2026, 1, 0}, CalendarDay{-5, -1, -1}}) {
        EXPECT_EQ(history_file_name(bad), "") << day_text(bad);
    }

    EXPECT_EQ(parse_history_file_name("PlayerData-2026-12-30.json"), (CalendarDay{2026, 12, 30}));
    // The sign in "+026", the space in "3 " and the slashes all keep the length of a valid name,
    // so a length check or a lenient number parser alone would let them through.
    for (const char* name :
         {"PlayerData-2026-12-30.json.tmp", ".PlayerData-2026-12-30.json.abc123",
          "PlayerData-2026-1-30.json", "PlayerData-2026-02-30.json", "PlayerData-+026-12-30.json",
          "PlayerData-2026-12-3 .json", "PlayerData-2026/12/30.json", "PlayerData.json",
          "PlayerData-../../x.json", "playerdata-2026-12-30.json", "PlayerData-2026-12-30.JSON"}) {
        EXPECT_FALSE(parse_history_file_name(name).has_value()) << name;
    }
}

std::vector<HistoryEntry> entries(std::initializer_list<CalendarDay> newest_first) {
    std::vector<HistoryEntry> out;
    for (CalendarDay d : newest_first) {
        out.push_back({d, history_file_name(d)});
    }
    return out;
}

std::vector<std::string> names(const std::vector<HistoryEntry>& list) {
    std::vector<std::string> out;
    for (const HistoryEntry& e : list) {
        out.push_back(day_text(e.day));
    }
    return out;
}

TEST(SaveHistoryPruning, KeepsTodayAndTheNewestOtherDaysUpToSeven) {
    // A gap of weeks between sessions keeps the days that were played, not only the last week.
    const auto played = entries({{2026, 12, 30},
                                 {2026, 12, 1},
                                 {2026, 11, 20},
                                 {2026, 11, 19},
                                 {2026, 11, 2},
                                 {2026, 10, 9},
                                 {2026, 10, 8},
                                 {2026, 10, 7},
                                 {2025, 1, 1}});
    // Nine days were played and seven stay: today plus the six newest others, down to 2026-10-08.
    // The result lists the rest, newest first.
    EXPECT_EQ(names(entries_to_prune(played, {2026, 12, 30})),
              (std::vector<std::string>{"2026-10-07", "2025-01-01"}));
    // A clock set back to a day older than every copy must not lose the copy it just made.
    const auto ahead = entries({{2027, 1, 8},
                                {2027, 1, 7},
                                {2027, 1, 6},
                                {2027, 1, 5},
                                {2027, 1, 4},
                                {2027, 1, 3},
                                {2027, 1, 2},
                                {2026, 12, 30}});
    // Today is the oldest of eight copies, yet the one removed is the oldest of the others,
    // 2027-01-02.
    EXPECT_EQ(names(entries_to_prune(ahead, {2026, 12, 30})),
              (std::vector<std::string>{"2027-01-02"}));
    EXPECT_TRUE(
        entries_to_prune(entries({{2026, 12, 30}, {2026, 12, 29}}), {2026, 12, 30}).empty());
}

class SaveHistoryFolder : public ::testing::Test {
  protected:
    testing::TempFolder temp_;
    std::ostringstream console_;
    // Members are initialised in declaration order, so this has to stay below temp_ and console_,
    // which its initialiser uses.
    SaveHistory history_{temp_.path() / "save" / "history", console_};

    PlayerData read(const fs::path& file) {
        LoadResult r = load_player_data_file(file);
        EXPECT_EQ(r.status, LoadStatus::Loaded) << r.reason;
        // A helper that returns a value cannot use ASSERT, so a failed load is recorded above and
        // a default record stands in, which avoids reading an empty optional.
        return r.player_data.value_or(PlayerData{});
    }
};

TEST_F(SaveHistoryFolder, TheFirstSaveOfADayIsKeptAndLaterOnesOfThatDayAreNot) {
    PlayerData morning, evening;
    morning.gold = 10;
    evening.gold = 99;
    ASSERT_TRUE(history_.keep_first_save_of_day(encode_player_data(morning), {2026, 12, 30}));
    // True here does not mean that a file was written: the day already has its copy, and leaving
    // it alone counts as success.
    ASSERT_TRUE(history_.keep_first_save_of_day(encode_player_data(evening), {2026, 12, 30}));
    const auto kept = history_.entries();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(read(kept[0].file).gold, 10);

    // Before a restore the live record replaces the day's copy.
    ASSERT_TRUE(history_.keep(encode_player_data(evening), {2026, 12, 30}).ok);
    EXPECT_EQ(read(history_.entries()[0].file).gold, 99);
}

TEST_F(SaveHistoryFolder, AnEighthDayRemovesTheOldestAndLeavesOtherFilesAlone) {
    const fs::path folder = history_.folder();
    fs::create_directories(folder);
    testing::write_text(folder / "notes.txt", "mine");
    testing::write_text(folder / "PlayerData-2026-02-30.json", "not a day");
    // Gold equals the day number, so a copy's content can be matched to its name. Saving day 8
    // pushes out day 1, which leaves 8 down to 2.
    for (int day = 1; day <= 8; ++day) {
        PlayerData record;
        record.gold = day;
        ASSERT_TRUE(history_.keep_first_save_of_day(encode_player_data(record), {2026, 12, day}));
    }
    const auto kept = history_.entries();
    ASSERT_EQ(kept.size(), kHistoryDaysKept);
    EXPECT_EQ(kept.front().day, (CalendarDay{2026, 12, 8}));
    EXPECT_EQ(kept.back().day, (CalendarDay{2026, 12, 2}));
    EXPECT_EQ(read(kept.back().file).gold, 2);
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_TRUE(fs::exists(folder / "PlayerData-2026-02-30.json"));
}

TEST_F(SaveHistoryFolder, ADayThatIsNotADayWritesNothing) {
    EXPECT_FALSE(history_.keep(encode_player_data(PlayerData{}), {2026, 2, 31}).ok);
    // The day is refused before the folder is created, so a failed call leaves nothing on disk.
    EXPECT_FALSE(fs::exists(history_.folder()));
    EXPECT_NE(console_.str().find("not a day"), std::string::npos);
}

TEST(RecordFiguresTest, LevelsAddUpWithoutTheCrownsThousand) {
    PlayerData record;
    record.power = 10;
    record.perception = 5;
    record.gold = 12.5;
    record.expedition_count = 4;
    // 10 and 5 are set here, and the six levels left at their defaults add the other 6.
    EXPECT_EQ(record_figures(record).level_total, 21);
    record.equip_slime_crown(true);
    EXPECT_EQ(record_figures(record).level_total, 21);
    EXPECT_EQ(record_figures(record).gold, 12.5);
    // The figure is one below expedition_count, so 4 gives 3 and a fresh record gives 0.
    EXPECT_EQ(record_figures(record).expeditions, 3);
    EXPECT_EQ(record_figures(PlayerData{}).expeditions, 0);
}

}  // namespace
}  // namespace gleam
