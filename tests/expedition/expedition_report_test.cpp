/*
 * Checks the expedition report both in process, with its two streams captured as strings, and
 * through the built binary run in a shell. Each case describes a run with Options, pointing at a
 * temporary data folder where it needs one, and compares exit code, text or parsed JSON. A fixed
 * seed must give identical output, which lets whole reports be compared as strings. Snapshots of
 * the folder before and after show that reporting leaves the saves untouched.
 */
#include "app/expedition_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "tests/data/temp_folder.h"

namespace gleam {
namespace {

using testing::read_text;
using testing::TempFolder;
using testing::write_text;

// Every file under the folder with its content, to prove that a report writes nothing.
std::map<std::string, std::string> snapshot(const std::filesystem::path& folder) {
    // A map sorted by path makes two snapshots comparable, as directory iteration has no fixed
    // order. Empty folders and file times are not recorded.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().string()] = read_text(entry.path());
        }
    }
    return files;
}

// A seasoned hero with a potion packed, saved in a fresh data folder.
void save_hero(const std::filesystem::path& folder) {
    PlayerData record;
    record.health = 12;
    record.endurance = 30;
    record.power = 9;
    record.luck = 20;
    record.avarice = 10;
    record.awareness = 44;
    record.perception = 45;
    record.backpack.insert_or_assign("Power Potion", Potion{"Power Potion", 1, 1, "Potion"});
    // The parent folder has to exist first, because opening a file for writing does not create
    // missing folders.
    std::filesystem::create_directories(main_save_path(folder).parent_path());
    write_text(main_save_path(folder), encode_player_data(record));
}

struct Report {
    int code = 0;
    std::string out;
    std::string err;
};

// Passing string streams keeps the report off the console and separates its output from its
// errors, so each can be checked alone.
Report report(Options options) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = run_expedition_report(options, out, err);
    return {code, out.str(), err.str()};
}

Options report_options(int64_t runs, uint64_t seed, bool json,
                       const std::filesystem::path& folder) {
    Options options;
    options.simulate_expeditions = runs;
    options.seed = seed;
    options.json = json;
    options.data_dir = folder.string();
    return options;
}

TEST(ExpeditionReportTest, TheJsonReportIsRepeatableAndItsSummaryMatchesItsRuns) {
    TempFolder folder;
    save_hero(folder.path());
    const auto before = snapshot(folder.path());

    const Report first = report(report_options(300, 5, true, folder.path()));
    const Report again = report(report_options(300, 5, true, folder.path()));
    const Report other = report(report_options(300, 6, true, folder.path()));
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out, other.out);
    // Taken after all three reports, so a write by any of them would show.
    EXPECT_EQ(snapshot(folder.path()), before);

    const auto json = nlohmann::json::parse(first.out);
    const auto& runs = json.at("runs");
    ASSERT_EQ(runs.size(), 300u);
    int64_t defeats = 0;
    std::vector<int64_t> gold;
    for (const auto& run : runs) {
        for (const char* key : {"minutes", "defeated_by", "expected_gold", "expected_experience",
                                "expected_insight", "expected_latest_gate", "items_found"}) {
            ASSERT_TRUE(run.contains(key)) << key;
        }
        EXPECT_EQ(run.at("endurance"), 30);  // the packed potion raised power, not endurance
        EXPECT_LE(run.at("minutes").get<int64_t>(), 30);
        defeats += run.at("defeated_by") != "";
        gold.push_back(run.at("expected_gold").get<int64_t>());
    }
    // The list must be sorted for the checks below, which read order statistics by index.
    std::sort(gold.begin(), gold.end());
    const auto& summary = json.at("summary");
    EXPECT_DOUBLE_EQ(summary.at("defeat_rate").get<double>(), static_cast<double>(defeats) / 300.0);
    // Keeps the rate check above meaningful, since without defeats it would only compare 0 with 0.
    EXPECT_GT(defeats, 0);  // power 10 meets stronger monsters before the end
    const auto& spread = summary.at("expected_gold");
    EXPECT_EQ(spread.at("min"), gold.front());
    // Nearest rank among 300 runs: the median is the 150th value, at index 149, and the 90th
    // percentile is the 270th, at index 269.
    EXPECT_EQ(spread.at("median"), gold[149]);
    EXPECT_EQ(spread.at("p90"), gold[269]);
    EXPECT_EQ(spread.at("max"), gold.back());
}

TEST(ExpeditionReportTest, TheBinaryPrintsTheSameReport) {
    TempFolder folder;
    save_hero(folder.path());
    // The quotes keep a folder path with spaces in one piece for the shell. Errors are discarded,
    // so the pipe carries only standard output.
    const std::string command = std::string(GLEAMORE_BINARY) +
                                " --simulate-expeditions 20 --seed 3 --data-dir '" +
                                folder.path().string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    // The buffer is not null-terminated, so append takes the number of bytes read. The loop ends
    // when fread returns 0.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, n);
    }
    // The pipe is read to its end first; pclose then waits for the program and gives its exit
    // status.
    ASSERT_EQ(pclose(pipe), 0);
    // Runs, seed and folder must match the command line above, or the two texts would differ.
    EXPECT_EQ(out, report(report_options(20, 3, false, folder.path())).out);
    EXPECT_NE(out.find("defeat rate"), std::string::npos);
}

TEST(ExpeditionReportTest, AnUnreadableSaveIsReportedAndLeftAsItIs) {
    TempFolder folder;
    std::filesystem::create_directories(main_save_path(folder.path()).parent_path());
    write_text(main_save_path(folder.path()), "{ not json");
    const auto before = snapshot(folder.path());
    const Report result = report(report_options(5, 1, false, folder.path()));
    // A broken save must fail with code 1, print no partial report and name the file in the error.
    // The snapshot then shows it was neither repaired nor replaced.
    EXPECT_EQ(result.code, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("PlayerData.json"), std::string::npos);
    EXPECT_EQ(snapshot(folder.path()), before);
}

TEST(ExpeditionReportTest, WithoutAFolderAFreshRecordSetsOut) {
    // Leaves data_dir at its default, so no save is named and each run starts with endurance 1,
    // unlike the saved hero's 30.
    Options options;
    options.simulate_expeditions = 4;
    options.seed = 1;
    options.json = true;
    const Report result = report(options);
    ASSERT_EQ(result.code, 0);
    const auto json = nlohmann::json::parse(result.out);
    for (const auto& run : json.at("runs")) {
        EXPECT_EQ(run.at("endurance"), 1);
    }
}

}  // namespace
}  // namespace gleam
