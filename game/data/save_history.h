#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/player_data.h"
#include "game/data/save_file.h"

namespace gleam {

// One copy of the record per local day on which the game saved, so that a player can go back to
// an earlier day. Only names this game builds are ever read or removed in the history folder.
inline constexpr std::string_view kHistoryFolder = "save/history/";
inline constexpr std::size_t kHistoryDaysKept = 7;

std::filesystem::path history_folder(const std::filesystem::path& data_dir);

// A local calendar day. Years are kept to four digits so every name has the same shape.
struct CalendarDay {
    int year = 1970;
    int month = 1;
    int day = 1;

    bool valid() const;
    auto operator<=>(const CalendarDay&) const = default;
};

// "2026-12-30".
std::string day_text(CalendarDay day);
// The day of exactly such a text; nothing for any other text.
std::optional<CalendarDay> parse_day_text(std::string_view text);
// "PlayerData-2026-12-30.json", or empty for a day that is not valid.
std::string history_file_name(CalendarDay day);
// The day named by exactly such a file name; nothing for any other name.
std::optional<CalendarDay> parse_history_file_name(std::string_view name);

struct HistoryEntry {
    CalendarDay day;
    std::filesystem::path file;
};

// The history files in `folder`, newest day first. Other files are ignored.
std::vector<HistoryEntry> list_history(const std::filesystem::path& folder);

// What pruning removes: every entry but `today`'s and the newest others up to kHistoryDaysKept
// in all. Today's copy is kept even when a clock set back leaves it older than the rest.
std::vector<HistoryEntry> entries_to_prune(const std::vector<HistoryEntry>& newest_first,
                                           CalendarDay today);

// The history folder of one data folder. Every write is atomic, as the main file's.
class SaveHistory {
  public:
    SaveHistory(std::filesystem::path folder, std::ostream& console);

    // The day's first save leaves its text as the day's copy, and days beyond the kept ones are
    // removed. Later saves of the day change nothing here.
    bool keep_first_save_of_day(std::string_view text, CalendarDay today);
    // `text` becomes the day's copy whatever was there: the record that a restore, an import or
    // a deletion is about to replace, so that it can be brought back. On failure `error` says
    // why in the system's words ("Not a directory"), short enough to show the player.
    WriteResult keep(std::string_view text, CalendarDay today);

    std::vector<HistoryEntry> entries() const { return list_history(folder_); }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::ostream& console_;

    WriteResult write(std::string_view text, CalendarDay today);
    void prune(CalendarDay today);
};

// What the player reads when the game they are about to replace could not be kept first.
std::string history_failure_message(const std::string& reason);

// The figures a player recognises a record by.
struct RecordFigures {
    int64_t level_total = 0;  // the eight attribute and trait levels added up
    double gold = 0.0;
    int64_t expeditions = 0;  // expeditions set out on
};

RecordFigures record_figures(const PlayerData& record);

}  // namespace gleam
