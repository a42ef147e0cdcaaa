#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace gleam {

struct PlayerData;

// One line of the statistics list: its node name and what it reads.
struct PlayerStatsRow {
    std::string_view node;
    std::string text;
};

// Every hour played stays in the hours field: 90061 seconds read "25h:01m:01s".
std::string format_time_played(int64_t seconds);
// Months of 30 days: 43261 minutes read "01M:00D:01h:01m".
std::string format_expedition_time(int64_t minutes);

// The rows in the order the list shows them. While an expedition runs, the totals it will still
// change read "In Progress...".
std::vector<PlayerStatsRow> player_stats_rows(const PlayerData& record);

}  // namespace gleam
