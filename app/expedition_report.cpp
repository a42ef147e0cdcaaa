/*
 * Plays many expeditions from copies of one player record and sums up how they went.
 * run_expedition_report picks the record, simulate_expeditions turns it into one ReportedRun per
 * expedition, and format_expedition_report renders the runs as a text table or as JSON. Both forms
 * draw their statistics from the same helpers and the same figures() table, so their numbers
 * agree. Notes and errors go to a separate stream, which leaves the output stream with the report
 * alone.
 */
#include "app/expedition_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>

#include "engine/time/system_clock.h"
#include "engine/world/world.h"
#include "game/data/save_file.h"
#include "game/expedition/expedition_manager.h"

namespace gleam {

namespace {

// Each run gets a seed of its own, so one line of the report can be replayed alone.
uint64_t run_seed(uint64_t seed, int64_t run) {
    // These are the steps of SplitMix64, started run + 1 increments after the seed. Sums and
    // products wrap at 64 bits, which is well defined for unsigned values. Each step can be
    // undone, so different run numbers under one seed never give the same result.
    uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(run + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// One number taken from a run, under the name that serves both as a JSON key and as a row label in
// the text summary.
struct Figure {
    const char* name;
    std::function<int64_t(const ReportedRun&)> value;
};

// The order here is the order in both reports, and a new entry appears in both without further
// changes. In JSON the names sit beside the summary's own keys, so they must differ from "runs",
// "defeat_rate", "defeated_by" and "key_items". Names of up to 22 characters keep the text columns
// aligned.
const std::vector<Figure>& figures() {
    static const std::vector<Figure> list = {
        {"minutes", [](const ReportedRun& r) { return r.minutes; }},
        {"expected_gold", [](const ReportedRun& r) { return r.expected_gold; }},
        {"expected_experience", [](const ReportedRun& r) { return r.expected_experience; }},
        {"expected_insight", [](const ReportedRun& r) { return r.expected_insight; }},
        {"expected_latest_gate", [](const ReportedRun& r) { return r.expected_latest_gate; }},
        {"item_units", [](const ReportedRun& r) { return r.item_units; }},
        {"monsters_defeated", [](const ReportedRun& r) { return r.monsters_defeated; }},
        {"bosses_beaten", [](const ReportedRun& r) { return r.bosses_beaten; }},
    };
    return list;
}

struct Spread {
    int64_t min = 0;
    int64_t median = 0;
    int64_t p90 = 0;
    int64_t max = 0;
};

// Nearest rank: the smallest value that at least the given share of the runs does not exceed.
Spread spread_of(std::vector<int64_t> values) {
    Spread spread;
    // Without runs all four numbers stay 0; front() and back() below need at least one value.
    if (values.empty()) {
        return spread;
    }
    // The values were passed by value, so sorting them here leaves the caller's order alone.
    std::sort(values.begin(), values.end());
    // With 5 values the median wants ceil(2.5) = 3, the third smallest at index 2, and p90 wants
    // ceil(4.5) = 5, which is the largest. The result is always a value that occurred, never an
    // average of two.
    const auto rank = [&](double share) {
        const auto wanted =
            static_cast<size_t>(std::ceil(share * static_cast<double>(values.size())));
        // The lower bound of 1 keeps the unsigned subtraction from wrapping if a share ever rounds
        // to rank 0.
        return values[std::max<size_t>(wanted, 1) - 1];
    };
    spread.min = values.front();
    spread.median = rank(0.5);
    spread.p90 = rank(0.9);
    spread.max = values.back();
    return spread;
}

Spread spread_of(const std::vector<ReportedRun>& runs, const Figure& figure) {
    std::vector<int64_t> values;
    values.reserve(runs.size());
    for (const ReportedRun& run : runs) {
        values.push_back(figure.value(run));
    }
    return spread_of(std::move(values));
}

// Key item display name to the number of runs that won it, in the catalogue's order.
std::vector<std::pair<std::string, int64_t>> key_item_counts(const std::vector<ReportedRun>& runs) {
    std::vector<std::pair<std::string, int64_t>> counts;
    // Walking the catalogue and not the runs gives a stable order. A name that is not in the
    // catalogue is left out of the counts.
    for (const auto& [key, entry] : KeyItem::key_item_data()) {
        int64_t won = 0;
        for (const ReportedRun& run : runs) {
            // Runs hold display names, so the comparison is with entry.name and not with the key.
            // The sum equals the number of runs as long as a run lists a name at most once.
            won += std::count(run.key_items.begin(), run.key_items.end(), entry.name);
        }
        if (won > 0) {
            counts.emplace_back(entry.name, won);
        }
    }
    return counts;
}

int64_t defeats_by(const std::vector<ReportedRun>& runs, const std::string& kind) {
    return std::count_if(runs.begin(), runs.end(),
                         [&](const ReportedRun& r) { return r.defeated_by == kind; });
}

// A fraction from 0 to 1, not a percentage: 3 defeats by mobs and 1 by a boss in 20 runs give 0.2.
// The check for no runs avoids dividing zero by zero.
double defeat_rate(const std::vector<ReportedRun>& runs) {
    if (runs.empty()) {
        return 0.0;
    }
    const int64_t defeats = defeats_by(runs, "mob") + defeats_by(runs, "boss");
    return static_cast<double>(defeats) / static_cast<double>(runs.size());
}

std::string json_report(const std::vector<ReportedRun>& runs, uint64_t seed) {
    using nlohmann::ordered_json;
    // The ordered type keeps keys in the order they are added; the library's plain json type would
    // sort them by name.
    ordered_json report;
    report["seed"] = seed;
    ordered_json list = ordered_json::array();
    for (const ReportedRun& run : runs) {
        // Made an object explicitly, so that a run without items is written as {} and not as null.
        // The same holds for the key items further down.
        ordered_json items = ordered_json::object();
        for (const auto& [key, item] : run.items_found) {
            items[key] = item_quantity(item);
        }
        list.push_back({
            {"seed", run.seed},
            {"endurance", run.endurance},
            {"minutes", run.minutes},
            {"defeated", !run.defeated_by.empty()},
            {"defeated_by", run.defeated_by},
            {"health_left", run.health_left},
            {"expected_gold", run.expected_gold},
            {"expected_experience", run.expected_experience},
            {"expected_insight", run.expected_insight},
            {"expected_latest_gate", run.expected_latest_gate},
            {"items_found", items},
            {"item_units", run.item_units},
            {"monsters_defeated", run.monsters_defeated},
            {"bosses_beaten", run.bosses_beaten},
            {"key_items", run.key_items},
        });
    }
    report["runs"] = std::move(list);

    ordered_json summary;
    summary["runs"] = runs.size();
    summary["defeat_rate"] = defeat_rate(runs);
    summary["defeated_by"] = {{"mob", defeats_by(runs, "mob")}, {"boss", defeats_by(runs, "boss")}};
    for (const Figure& figure : figures()) {
        const Spread s = spread_of(runs, figure);
        // The library turns a braced list of pairs that each begin with a string into an object,
        // so this becomes one object with four keys.
        summary[figure.name] = {
            {"min", s.min}, {"median", s.median}, {"p90", s.p90}, {"max", s.max}};
    }
    ordered_json keys = ordered_json::object();
    for (const auto& [name, won] : key_item_counts(runs)) {
        keys[name] = won;
    }
    summary["key_items"] = std::move(keys);
    report["summary"] = std::move(summary);
    // dump() throws if a string is not valid UTF-8, so names and keys have to be.
    return report.dump(2) + "\n";
}

// Quantities 3 and 1 of items named A and B give "3 A, 1 B".
std::string item_list(const ItemStorage& items) {
    std::string text;
    for (const auto& [key, item] : items) {
        if (!text.empty()) {
            text += ", ";
        }
        text += std::to_string(item_quantity(item)) + " " + item_name(item);
    }
    return text.empty() ? "-" : text;
}

// Formats at most 255 characters and silently cuts the rest, so text of open length is added to
// the string directly. The values pass unchanged to a C variadic function: their types must match
// the format exactly, hence the casts to long long and the c_str() calls at the callers.
void append(std::string& text, const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    text += line;
}

std::string text_report(const std::vector<ReportedRun>& runs, uint64_t seed) {
    std::string text;
    append(text, "%zu expeditions, seed %llu\n\n", runs.size(),
           static_cast<unsigned long long>(seed));
    append(text, "%5s %7s %8s %9s %10s %8s %5s %6s %6s  %s\n", "run", "minutes", "defeated", "gold",
           "experience", "insight", "gates", "wins", "bosses", "items");
    int64_t number = 0;
    for (const ReportedRun& run : runs) {
        const std::string minutes =
            std::to_string(run.minutes) + "/" + std::to_string(run.endurance);
        // These widths have to match those of the heading above, or the columns drift apart.
        append(text, "%5lld %7s %8s %9lld %10lld %8lld %5lld %6lld %6lld  ",
               static_cast<long long>(++number), minutes.c_str(),
               run.defeated_by.empty() ? "-" : run.defeated_by.c_str(),
               static_cast<long long>(run.expected_gold),
               static_cast<long long>(run.expected_experience),
               static_cast<long long>(run.expected_insight),
               static_cast<long long>(run.expected_latest_gate),
               static_cast<long long>(run.monsters_defeated),
               static_cast<long long>(run.bosses_beaten));
        // Added without append(), since a long item list could exceed its line buffer.
        text += item_list(run.items_found) + "\n";
    }

    append(text, "\n%-22s %10s %10s %10s %10s\n", "summary", "min", "median", "p90", "max");
    for (const Figure& figure : figures()) {
        const Spread s = spread_of(runs, figure);
        append(text, "%-22s %10lld %10lld %10lld %10lld\n", figure.name,
               static_cast<long long>(s.min), static_cast<long long>(s.median),
               static_cast<long long>(s.p90), static_cast<long long>(s.max));
    }
    append(text, "\ndefeat rate %.1f%% (by a mob %lld, by a boss %lld)\n",
           100.0 * defeat_rate(runs), static_cast<long long>(defeats_by(runs, "mob")),
           static_cast<long long>(defeats_by(runs, "boss")));
    text += "key items won:";
    const auto keys = key_item_counts(runs);
    if (keys.empty()) {
        text += " none";
    }
    for (const auto& [name, won] : keys) {
        append(text, " %s in %lld runs;", name.c_str(), static_cast<long long>(won));
    }
    // Each item ends in a semicolon and the last one is removed here. Without the check the "e" of
    // "none" would be cut off instead.
    if (!keys.empty()) {
        text.pop_back();
    }
    text += "\n";
    return text;
}

// The record the game itself would load from the folder, or none when the folder holds saves
// that cannot be read. Nothing is written, not even the repairs.
std::optional<PlayerData> load_record(const std::filesystem::path& folder, std::ostream& err) {
    bool unusable = false;
    // The main save is tried first and the first file that loads wins. An unusable main save is
    // reported but does not end the search, since the backup may still load.
    for (const auto& file : {main_save_path(folder), backup_save_path(folder)}) {
        LoadResult loaded = load_player_data_file(file);
        if (loaded.status == LoadStatus::Loaded) {
            for (const std::string& repair : loaded.repairs) {
                err << "gleamore: read with a repair: " << repair << "\n";
            }
            return std::move(loaded.player_data);
        }
        if (loaded.status == LoadStatus::Unusable) {
            err << "gleamore: " << loaded.reason << "\n";
            unusable = true;
        }
    }
    // Reached only when neither file loaded. If one of them was unusable, the caller gets nothing
    // and stops, so that figures for a fresh record are not mistaken for the player's.
    if (unusable) {
        return std::nullopt;
    }
    err << "gleamore: no save in " << folder.string() << ", simulating a fresh record\n";
    return PlayerData{};
}

}  // namespace

std::vector<ReportedRun> simulate_expeditions(const PlayerData& record, int64_t count,
                                              uint64_t seed, double now) {
    std::vector<ReportedRun> runs;
    // A negative count would turn into a huge unsigned size. With the bound it reserves nothing,
    // and the loop below does not run either.
    runs.reserve(static_cast<size_t>(std::max<int64_t>(count, 0)));
    PlayerData started = record;
    // Done once, before the loop, so that all runs leave from the same state and differ only in
    // their seed.
    started.begin_expedition(now);
    for (int64_t index = 0; index < count; ++index) {
        PlayerData copy = started;
        ReportedRun run;
        run.seed = run_seed(seed, index);
        // A new generator and manager for each run keep it independent of the runs before it.
        SeededExpeditionRandom random(run.seed);
        ExpeditionManager manager(random);
        const ExpeditionOutcome outcome = manager.run(copy);
        // Read from the state at the start, because the run has already changed the copy.
        run.endurance = ExpeditionInputs::from_record(started).endurance;
        run.minutes = outcome.minutes;
        run.defeated_by = outcome.defeated_by;
        run.health_left = copy.expedition_health;
        run.expected_gold = copy.expected_gold;
        run.expected_experience = copy.expected_experience;
        run.expected_insight = copy.expected_insight;
        run.expected_latest_gate = copy.expected_latest_gate;
        // The units must be counted before the next line moves the items out of the copy.
        run.item_units = copy.check_size(copy.expected_items);
        run.items_found = std::move(copy.expected_items);
        // The record's counter goes on from earlier expeditions, so only the difference belongs to
        // this run: from 120 to 127 means 7.
        run.monsters_defeated = copy.monsters_defeated - started.monsters_defeated;
        run.bosses_beaten = outcome.bosses_beaten;
        run.key_items = outcome.key_items;
        runs.push_back(std::move(run));
    }
    return runs;
}

std::string format_expedition_report(const std::vector<ReportedRun>& runs, uint64_t seed,
                                     bool json) {
    return json ? json_report(runs, seed) : text_report(runs, seed);
}

int run_expedition_report(const Options& options, std::ostream& out, std::ostream& err) {
    // Starts as a default record, so the value is present below even when no folder was given.
    std::optional<PlayerData> record = PlayerData{};
    if (options.data_dir) {
        record = load_record(*options.data_dir, err);
        if (!record) {
            return 1;
        }
    }
    const double now = SystemClock().unix_time();
    // Without a given seed the clock's milliseconds serve as one. The report prints the seed
    // either way, so the same seed can be asked for again.
    const uint64_t seed = options.seed ? *options.seed : static_cast<uint64_t>(now * 1000.0);
    // The count is read without a check, so this function may only be called when that option is
    // set.
    const auto runs = simulate_expeditions(*record, *options.simulate_expeditions, seed, now);
    out << format_expedition_report(runs, seed, options.json);
    // Flushed before the test, so that a write that fails late still shows in the stream's state
    // and gives exit code 1.
    out.flush();
    return out ? 0 : 1;
}

}  // namespace gleam
