#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "game/data/save_history.h"

namespace gleam {
namespace {

// What the player would see of their expeditions in a save.
struct Ledger {
    int64_t count = 0;
    int64_t insight = 0;
    double gold = 0.0;
    bool unpaid = false;  // an expedition was started and not yet paid
    std::string end;      // its actual end
    int64_t expected_insight = 0;
    int64_t expected_gold = 0;
};

Ledger read_ledger(const std::filesystem::path& file) {
    LoadResult r = load_player_data_file(file);
    EXPECT_EQ(r.status, LoadStatus::Loaded) << r.reason;
    const PlayerData& d = r.player_data.value();
    return {d.expedition_count,
            d.insight,
            d.gold,
            (d.active_expedition || d.expedition_completed) && !d.rewarded,
            d.actual_start_timestamp,
            d.expected_insight,
            d.expected_gold};
}

// Runs the real game again and again over one data folder, each run paying the expedition the
// previous run started (its end lies behind the next run's clock) and starting a new one, and
// kills it at a random moment. Every save left behind must show each expedition paid once or
// not at all.
TEST(ExpeditionKillTest, AKilledGameNeverPaysAnExpeditionTwiceOrLosesIt) {
    const char* rounds_setting = std::getenv("GLEAMORE_KILL_ROUNDS");
    const int rounds = rounds_setting ? std::atoi(rounds_setting) : 30;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("gleamore-expedition-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save");
    PlayerData start;
    start.first_time_opened = false;
    start.default_screen = 1;
    start.expedition_count = 2;
    start.endurance = 3;
    // The time away between runs pays experience only, so gold comes from expeditions alone.
    start.offline_reward_ratio = 100;
    ASSERT_TRUE(
        write_file_atomically(dir / "save" / "PlayerData.json", encode_player_data(start)).ok);
    const std::filesystem::path script = dir / "round.txt";
    std::ofstream(script) << "wait 1\npress StartExpeditionButton\nwait 1\n";

    std::mt19937 rng(2024);
    // Kills spread over a little more than one whole run, however fast this build runs it: the
    // first round runs to its end and is timed.
    long run_us = 0;
    Ledger before = read_ledger(dir / "save" / "PlayerData.json");
    double clock = 1'800'000'000.0;
    std::set<std::string> paid_ends;
    int paid = 0, interrupted = 0, history_checked = 0;
    for (int round = 0; round < rounds; ++round) {
        // Every fourth run starts on a new day, so its first save also writes a history copy.
        clock += round % 4 == 3 ? 86400.0 : 600.0;
        const std::string clock_text = std::to_string(static_cast<int64_t>(clock));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::freopen("/dev/null", "w", stdout);
            ::execl(GLEAMORE_BINARY, GLEAMORE_BINARY, "--headless", "--data-dir", dir.c_str(),
                    "--clock", clock_text.c_str(), "--script", script.c_str(), nullptr);
            ::_exit(127);
        }
        int status = 0;
        if (round == 0) {
            const auto started = std::chrono::steady_clock::now();
            ::waitpid(child, &status, 0);
            run_us = static_cast<long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                           std::chrono::steady_clock::now() - started)
                                           .count());
        } else {
            std::uniform_int_distribution<long> delay_us(0, run_us + run_us / 5);
            std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        interrupted += WIFSIGNALED(status) ? 1 : 0;

        const Ledger after = read_ledger(dir / "save" / "PlayerData.json");
        for (const HistoryEntry& entry : list_history(dir / "save" / "history")) {
            LoadResult copy = load_player_data_file(entry.file);
            EXPECT_EQ(copy.status, LoadStatus::Loaded) << "round " << round << ": " << copy.reason;
            ++history_checked;
        }
        if (after.unpaid) {
            // A half-written start would show an expedition whose end is unset or already paid,
            // and the next opening would pay the old rewards again.
            EXPECT_NE(after.end, "0.0") << "round " << round;
            EXPECT_FALSE(paid_ends.contains(after.end)) << "round " << round;
        }
        if (after.count == before.count) {
            EXPECT_EQ(after.insight, before.insight) << "round " << round << ": paid unrecorded";
            EXPECT_EQ(after.gold, before.gold) << "round " << round;
            if (before.unpaid) {
                EXPECT_TRUE(after.unpaid && after.end == before.end)
                    << "round " << round << ": an unpaid expedition was lost";
            }
        } else {
            ASSERT_EQ(after.count, before.count + 1) << "round " << round;
            ASSERT_TRUE(before.unpaid) << "round " << round << ": paid without an expedition";
            EXPECT_EQ(after.insight, before.insight + before.expected_insight) << "round " << round;
            EXPECT_EQ(after.gold, before.gold + static_cast<double>(before.expected_gold))
                << "round " << round;
            paid_ends.insert(before.end);
            ++paid;
        }
        before = after;
    }
    std::printf("rounds: %d (a whole run %ld us), killed mid-run: %d, expeditions paid: %d\n",
                rounds, run_us, interrupted, paid);
    EXPECT_GT(paid, 0);
    EXPECT_GT(history_checked, 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gleam
