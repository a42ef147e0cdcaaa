#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/options.h"
#include "game/data/player_data.h"

namespace gleam {

// One simulated expedition, as the balancing report shows it.
struct ReportedRun {
    uint64_t seed = 0;
    int64_t endurance = 0;    // minutes planned
    int64_t minutes = 0;      // minutes of the log
    std::string defeated_by;  // "mob", "boss" or empty
    int64_t health_left = 0;
    int64_t expected_gold = 0;
    int64_t expected_experience = 0;
    int64_t expected_insight = 0;
    int64_t expected_latest_gate = 0;
    ItemStorage items_found;
    int64_t item_units = 0;
    int64_t monsters_defeated = 0;
    int64_t bosses_beaten = 0;
    std::vector<std::string> key_items;
};

// Simulates `count` expeditions of `record`, each from the record as it stands, started at
// `now` with the backpack's potions. The record itself is not changed.
std::vector<ReportedRun> simulate_expeditions(const PlayerData& record, int64_t count,
                                              uint64_t seed, double now);

// The report's text: a table of the runs and the summary, or one JSON object.
std::string format_expedition_report(const std::vector<ReportedRun>& runs, uint64_t seed,
                                     bool json);

// `gleamore --simulate-expeditions N`: reads the record from --data-dir (a fresh record
// without it), prints the report and writes no file. Returns the process exit code.
int run_expedition_report(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace gleam
