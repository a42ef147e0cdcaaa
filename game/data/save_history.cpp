/*
 * Keeps dated copies of the save text in one folder and limits how many days remain. The date
 * lives only in the file name, so building and parsing names are exact inverses, and a file whose
 * name does not parse is neither listed nor pruned. Both public ways of keeping a copy end in
 * write(), which prunes, replaces the day's file atomically and prunes again. The folder is listed
 * afresh each time, so no list in memory can disagree with the disk.
 */
#include "game/data/save_history.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>

#include "game/data/save_file.h"
#include "platform/files/path_text.h"

namespace gleam {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPrefix = "PlayerData-";
constexpr std::string_view kExtension = ".json";
constexpr std::size_t kDayTextLength = 10;  // YYYY-MM-DD

bool leap_year(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be known to be 1 to 12, since it indexes the table; valid() tests it
// before calling.
int days_in_month(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap_year(year) ? 29 : kDays[month - 1];
}

// Digits only: "+1", " 1" or "-1" are not parts of a name this game writes.
std::optional<int> digits(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Nothing here guards against overflow: the callers pass two or four characters, so 9999
        // is the largest value. An empty text would give 0.
        value = value * 10 + (c - '0');
    }
    return value;
}

int64_t level_of(int64_t level) {
    // The slime crown adds a thousand to health while it is worn; the level is what was bought.
    return level > 1000 ? level - 1000 : level;
}

}  // namespace

fs::path history_folder(const fs::path& data_dir) {
    return data_dir / kHistoryFolder;
}

bool CalendarDay::valid() const {
    // The order matters: the month's range is settled before days_in_month uses it as an index.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= days_in_month(year, month);
}

std::string day_text(CalendarDay day) {
    // A valid day takes ten characters. An invalid one is formatted too, because write() puts it
    // in its message, and snprintf cuts it off if it does not fit.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", day.year, day.month, day.day);
    return buffer;
}

std::string history_file_name(CalendarDay day) {
    if (!day.valid()) {
        return {};
    }
    return std::string(kPrefix) + day_text(day) + std::string(kExtension);
}

std::optional<CalendarDay> parse_day_text(std::string_view text) {
    if (text.size() != kDayTextLength || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const std::optional<int> year = digits(text.substr(0, 4));
    const std::optional<int> month = digits(text.substr(5, 2));
    const std::optional<int> day = digits(text.substr(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    CalendarDay parsed{*year, *month, *day};
    return parsed.valid() ? std::optional<CalendarDay>(parsed) : std::nullopt;
}

std::optional<CalendarDay> parse_history_file_name(std::string_view name) {
    // The exact length, 11 + 10 + 5 = 26, rules out extra text on either side of the day, and the
    // day then starts at position 11.
    if (name.size() != kPrefix.size() + kDayTextLength + kExtension.size() ||
        !name.starts_with(kPrefix) || !name.ends_with(kExtension)) {
        return std::nullopt;
    }
    return parse_day_text(name.substr(kPrefix.size(), kDayTextLength));
}

std::vector<HistoryEntry> list_history(const fs::path& folder) {
    std::vector<HistoryEntry> entries;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::optional<CalendarDay> day =
            parse_history_file_name(entry.path().filename().string());
        if (day && entry.is_regular_file(error)) {
            entries.push_back({*day, entry.path()});
        }
    }
    // Pruning relies on this order. No two entries can tie, because a day has exactly one name
    // that parses.
    std::sort(entries.begin(), entries.end(),
              [](const HistoryEntry& a, const HistoryEntry& b) { return a.day > b.day; });
    return entries;
}

std::vector<HistoryEntry> entries_to_prune(const std::vector<HistoryEntry>& newest_first,
                                           CalendarDay today) {
    const bool has_today =
        std::any_of(newest_first.begin(), newest_first.end(),
                    [today](const HistoryEntry& entry) { return entry.day == today; });
    // Today's copy takes one of the seven places when it exists. With copies for the 1st to the
    // 8th and today the 8th, six others are kept, the 7th down to the 2nd, and the 1st is pruned.
    std::size_t others_kept = has_today ? kHistoryDaysKept - 1 : kHistoryDaysKept;
    std::vector<HistoryEntry> pruned;
    for (const HistoryEntry& entry : newest_first) {
        if (entry.day == today) {
            continue;
        }
        if (others_kept > 0) {
            --others_kept;
            continue;
        }
        pruned.push_back(entry);
    }
    return pruned;
}

SaveHistory::SaveHistory(fs::path folder, std::ostream& console)
    : folder_(std::move(folder)), console_(console) {}

WriteResult SaveHistory::write(std::string_view text, CalendarDay today) {
    const std::string name = history_file_name(today);
    if (name.empty()) {
        console_ << "History not kept: " << day_text(today) << " is not a day" << std::endl;
        return {false, day_text(today) + " is not a day"};
    }
    // The result is not looked at: if the folder could not be made, the write below fails and its
    // error is the one reported.
    verify_save_directory(folder_);
    // A copy whose pruning was cut short (the game killed in between) left a day too many: it goes
    // first, so no number of such cuts can leave more than one day over.
    prune(today);
    const WriteResult result = write_file_atomically(folder_ / name, text);
    if (!result.ok) {
        console_ << "History not kept: " << result.error << std::endl;
        // The error names the path first and the system's reason last.
        const std::size_t colon = result.error.rfind(": ");
        return {false, colon == std::string::npos ? result.error : result.error.substr(colon + 2)};
    }
    // On a new day the first pruning may leave seven older copies and the write makes eight; now
    // that today's copy exists, this pass removes the oldest.
    prune(today);
    return {true, ""};
}

bool SaveHistory::keep_first_save_of_day(std::string_view text, CalendarDay today) {
    const std::string name = history_file_name(today);
    std::error_code error;
    // An invalid day skips this test and goes on to write(), which logs it and fails. A copy that
    // is already there counts as success.
    if (!name.empty() && fs::exists(folder_ / name, error)) {
        return true;
    }
    return write(text, today).ok;
}

WriteResult SaveHistory::keep(std::string_view text, CalendarDay today) {
    return write(text, today);
}

void SaveHistory::prune(CalendarDay today) {
    for (const HistoryEntry& entry : entries_to_prune(list_history(folder_), today)) {
        // Each file has its own error code, so one that cannot be removed is logged and the others
        // still go. The failure does not reach write()'s result, since the new copy is already on
        // disk.
        std::error_code error;
        fs::remove(entry.file, error);
        if (error) {
            console_ << "Could not remove the old history file " << utf8_text(entry.file) << ": "
                     << error.message() << std::endl;
        }
    }
}

std::string history_failure_message(const std::string& reason) {
    return "Could not keep the current game: " + reason + ". Nothing was changed.";
}

RecordFigures record_figures(const PlayerData& record) {
    RecordFigures figures;
    for (int64_t level : {record.health, record.endurance, record.power, record.luck,
                          record.avarice, record.awareness, record.collector, record.perception}) {
        // A crowned health of 1007 counts as 7, so wearing the crown does not change the total.
        figures.level_total += level_of(level);
    }
    figures.gold = record.gold;
    // The counter is one ahead of the expeditions set out on: 1 gives 0 and 5 gives 4. The lower
    // bound keeps a count of 0 from showing as -1.
    figures.expeditions = std::max<int64_t>(record.expedition_count - 1, 0);
    return figures;
}

}  // namespace gleam
