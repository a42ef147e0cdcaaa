#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "game/data/save_codec.h"
#include "game/data/save_file.h"

namespace gleam {
namespace {

// Kills a process that saves in a loop at random moments: the file on disk must always load,
// and hold one of the two records it was alternating between, never a mixture.
TEST(SaveKillTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewRecord) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gleamore-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "PlayerData.json";

    PlayerData a, b;
    a.gold = 1111;
    b.gold = 2222;
    for (int i = 0; i < 200; ++i) {
        b.expedition_log.insert_or_assign(i, ExpeditionEvent{std::string(40, 'x')});
    }
    const std::string text_a = encode_player_data(a);
    const std::string text_b = encode_player_data(b);
    ASSERT_TRUE(write_file_atomically(file, text_a).ok);

    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delay_us(0, 6000);
    constexpr int kRounds = 200;
    int loaded_a = 0, loaded_b = 0;
    for (int round = 0; round < kRounds; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned n = 0;; ++n) {
                write_file_atomically(file, n % 2 ? text_a : text_b);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + delay_us(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        LoadResult r = load_player_data_file(file);
        ASSERT_EQ(r.status, LoadStatus::Loaded) << "round " << round << ": " << r.reason;
        ASSERT_TRUE(*r.player_data == a || *r.player_data == b) << "round " << round;
        (*r.player_data == a ? loaded_a : loaded_b) += 1;
    }
    EXPECT_EQ(loaded_a + loaded_b, kRounds);
    std::printf("kills: %d, old/new record found: %d / %d\n", kRounds, loaded_a, loaded_b);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gleam
