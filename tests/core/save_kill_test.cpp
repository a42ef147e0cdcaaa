#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "game/core/master_node.h"
#include "game/core/music_manager.h"
#include "game/core/services.h"
#include "game/data/save_codec.h"
#include "game/data/save_export.h"
#include "game/data/save_file.h"
#include "game/data/save_history.h"
#include "game/screens/game_screens.h"
#include "platform/headless/harness.h"
#include "tests/core/master_node_fixture.h"
#include "tests/core/short_tracks.h"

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

// A record worth keeping, large enough that a write takes a while.
PlayerData record_with_progress() {
    PlayerData record;
    record.first_time_opened = false;
    record.gold = 98765;
    record.health = 12;
    for (const auto& [key, entry] : PotionIngredient::ingredient_data()) {
        record.add_ingredient_to_inventory(entry.name, 7, entry.type);
    }
    record.add_building_material_to_inventory("Wood", 40, "Building Material");
    for (int64_t minute = 1; minute <= 200; ++minute) {
        record.expedition_log.append_new(
            minute, "Nothing to report, minute " + std::to_string(minute) + ".");
    }
    return record;
}

// The game's clock at the start of a child game, as in every scene test.
constexpr double kChildClockStart = 1'767'225'600.0;

// Forks a game whose root saves in `dir`, on a manual clock from `clock_start`; the child runs
// `cycle(root, harness, n)` for n = 1, 2, ... until it is killed, and tells the parent through
// `ready_fd` (the read end of a pipe, set here) as each cycle begins. The child's lines go
// nowhere. Answers the child's pid, or -1 when the pipe or the fork could not be made.
using GameCycle = std::function<void(MasterNode& root, Harness& h, int n)>;
pid_t fork_game(const std::filesystem::path& dir, double clock_start, const GameCycle& cycle,
                int& ready_fd) {
    int ready[2];
    if (::pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        std::freopen("/dev/null", "w", stdout);
        Harness h(clock_start);
        h.world().set_data_dir(dir.string());
        install_services(h.root());
        music_of(h.root()).use_track_renderer(testing::short_track);
        MasterNode* root = h.add(std::make_unique<MasterNode>(game_screens()));
        h.step();
        const char go = 1;
        for (int n = 1;; ++n) {
            (void)!::write(ready[1], &go, 1);
            cycle(*root, h, n);
        }
    }
    ::close(ready[1]);
    ready_fd = ready[0];
    return child;
}

// Once the child's loop has started, kills it at a random moment within `cycles` of its loop;
// the first call (with `cycle` still 0) measures one cycle, between two of its ready signals.
// `halfway`, when given, runs at a random moment of the first cycle before that, while the
// child goes on. The child must have died of the kill, not of anything before it.
void kill_within_cycles(pid_t child, int ready_fd, std::chrono::microseconds& cycle, int cycles,
                        std::mt19937& rng, const std::function<void()>& halfway = {}) {
    char go = 0;
    ASSERT_EQ(::read(ready_fd, &go, 1), 1);
    if (cycle.count() == 0) {
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(::read(ready_fd, &go, 1), 1);
        cycle = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        if (halfway) {
            halfway();
        }
    } else {
        if (halfway) {
            std::uniform_int_distribution<long> before_us(0, cycle.count());
            std::this_thread::sleep_for(std::chrono::microseconds(before_us(rng)));
            halfway();
        }
        std::uniform_int_distribution<long> delay_us(0, cycles * cycle.count());
        std::this_thread::sleep_for(std::chrono::microseconds(delay_us(rng)));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// The same for deleting the player's data: the game root resets the record and builds the new
// main menu over and over, between saves of the old record, and is killed at random moments. Each
// file must always load and hold either the old record or the fresh one.
TEST(SaveKillTest, AResetKilledAtAnyMomentLeavesTheOldOrTheFreshRecord) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("gleamore-reset-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save" / "backup");

    PlayerData old = record_with_progress();
    // Seen after the harness clock starts, so starting on it pays no time away.
    old.last_seen = testing::no_time_away_last_seen();
    // The fresh record as the reset writes it, and as the new main menu backs it up.
    const PlayerData fresh;
    PlayerData fresh_seen = fresh;
    fresh_seen.first_time_opened = false;
    const std::filesystem::path main = dir / "save" / "PlayerData.json";
    const std::filesystem::path backup = dir / "save" / "backup" / "PlayerData.json";

    std::mt19937 rng(777);
    // Kills spread over two cycles of the child's loop, however fast this build runs it; the
    // first round measures a cycle.
    std::chrono::microseconds cycle{0};
    constexpr int kRounds = 80;
    int fresh_main = 0;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(write_file_atomically(main, encode_player_data(old)).ok);
        ASSERT_TRUE(write_file_atomically(backup, encode_player_data(old)).ok);
        int ready = -1;
        const pid_t child = fork_game(
            dir, kChildClockStart,
            [&](MasterNode& root, Harness& h, int) {
                root.reset_data();
                root.instantiateMainMenu();
                h.step();
                root.player_data = old;
                root.save_game();
                root.save_backup_game();
            },
            ready);
        ASSERT_GE(child, 0);
        kill_within_cycles(child, ready, cycle, 2, rng);
        ::close(ready);

        for (const std::filesystem::path& file : {main, backup}) {
            LoadResult r = load_player_data_file(file);
            ASSERT_EQ(r.status, LoadStatus::Loaded) << "round " << round << ": " << r.reason;
            const PlayerData& found = *r.player_data;
            // The new main menu's backup also notes when it was written.
            PlayerData found_unseen = found;
            found_unseen.last_seen.clear();
            ASSERT_TRUE(found == old || found == fresh || found_unseen == fresh_seen)
                << "round " << round << ", " << file.filename() << ", gold " << found.gold;
        }
        fresh_main += *load_player_data_file(main).player_data == fresh ? 1 : 0;
    }
    std::printf("reset kills: %d (cycle %lld us), fresh main file found: %d\n", kRounds,
                static_cast<long long>(cycle.count()), fresh_main);
    EXPECT_GT(fresh_main, 0) << "some kills must land after a reset";
    std::filesystem::remove_all(dir);
}

// The saves nobody asks for: the open screen's autosave, the day's history copy with its
// pruning, and a restore that keeps the replaced record in the history, run over and over on a
// clock that moves a day each time, killed at random moments. The main file, the backup and every
// history file must always load and hold the player's record, never a fresh one or a part.
TEST(SaveKillTest, AnAutosaveOrHistoryCopyKilledAtAnyMomentLeavesEveryFileLoadable) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("gleamore-autosave-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save" / "backup");
    PlayerData old = record_with_progress();
    old.last_seen = testing::no_time_away_last_seen();
    PlayerData restored = old;
    restored.gold = 5555;
    const std::filesystem::path main = dir / "save" / "PlayerData.json";
    const std::filesystem::path backup = dir / "save" / "backup" / "PlayerData.json";
    const std::filesystem::path history = dir / "save" / "history";
    ASSERT_TRUE(write_file_atomically(main, encode_player_data(old)).ok);
    ASSERT_TRUE(write_file_atomically(backup, encode_player_data(old)).ok);

    std::mt19937 rng(4242);
    std::chrono::microseconds cycle{0};
    constexpr int kRounds = 60;
    size_t most_history_files = 0;
    for (int round = 0; round < kRounds; ++round) {
        int ready = -1;
        const pid_t child = fork_game(
            dir, kChildClockStart + 86400.0 * 10 * round,
            [&](MasterNode& root, Harness& h, int n) {
                const int cycle_index = n - 1;
                root.player_data.gold = cycle_index % 2 ? 1111 : 2222;
                // One long frame makes the autosave due.
                h.step(1, 30.0);
                h.clock().advance(86400.0);
                if (cycle_index % 3 == 0) {
                    root.replace_record(restored);
                    root.instantiateMainMenu();
                    h.step();
                }
            },
            ready);
        ASSERT_GE(child, 0);
        kill_within_cycles(child, ready, cycle, 3, rng);
        ::close(ready);

        std::vector<std::filesystem::path> files{main, backup};
        for (const HistoryEntry& entry : list_history(history)) {
            files.push_back(entry.file);
        }
        most_history_files = std::max(most_history_files, files.size() - 2);
        for (const std::filesystem::path& file : files) {
            LoadResult r = load_player_data_file(file);
            ASSERT_EQ(r.status, LoadStatus::Loaded) << "round " << round << ": " << r.reason;
            // Gold moves with the time away paid at each start; the rest is the player's record.
            ASSERT_EQ(r.player_data->health, old.health) << "round " << round << ", " << file;
            ASSERT_EQ(r.player_data->inventory.size(), old.inventory.size())
                << "round " << round << ", " << file;
        }
    }
    std::printf("autosave kills: %d (cycle %lld us), most history files: %zu\n", kRounds,
                static_cast<long long>(cycle.count()), most_history_files);
    EXPECT_GT(most_history_files, 1u);
    // A kill between a copy and its pruning can leave one day more, never an unbounded folder.
    EXPECT_LE(most_history_files, kHistoryDaysKept + 1);
    std::filesystem::remove_all(dir);
}

// The same figures as `record`: gold and health are what tell the players' games apart here.
bool same_game(const PlayerData& found, const PlayerData& record) {
    return found.gold == record.gold && found.health == record.health &&
           found.inventory.size() == record.inventory.size();
}

// Today's history copy in `folder`, when it loads.
std::optional<PlayerData> todays_copy(const std::filesystem::path& folder) {
    const std::vector<HistoryEntry> entries = list_history(folder);
    if (entries.empty()) {
        return std::nullopt;
    }
    LoadResult r = load_player_data_file(entries.front().file);
    return r.status == LoadStatus::Loaded ? r.player_data : std::nullopt;
}

// The held delete, killed at random moments from its very first run on: a kill may land between
// keeping the game and deleting it, or in the middle of either, yet the deleted game is always
// on disk, in the main file or as today's history copy, and every file loads.
TEST(SaveKillTest, AHeldDeleteKilledAtAnyMomentKeepsTheDeletedGame) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("gleamore-delete-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save" / "backup");
    PlayerData old = record_with_progress();
    old.last_seen = testing::no_time_away_last_seen();
    const std::filesystem::path main = dir / "save" / "PlayerData.json";
    const std::filesystem::path backup = dir / "save" / "backup" / "PlayerData.json";
    const std::filesystem::path history = dir / "save" / "history";

    std::mt19937 rng(31337);
    std::chrono::microseconds cycle{0};
    constexpr int kRounds = 60;
    int deleted_main = 0;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(write_file_atomically(main, encode_player_data(old)).ok);
        ASSERT_TRUE(write_file_atomically(backup, encode_player_data(old)).ok);
        // No earlier copy of the day: the delete's own copy is the only way back.
        std::filesystem::remove_all(history);
        int ready = -1;
        const pid_t child = fork_game(
            dir, kChildClockStart,
            [&](MasterNode& root, Harness& h, int) {
                if (!root.delete_data().ok) {
                    std::_Exit(3);
                }
                root.instantiateMainMenu();
                h.step();
                root.player_data = old;
                root.save_game();
                root.save_backup_game();
            },
            ready);
        ASSERT_GE(child, 0);
        kill_within_cycles(child, ready, cycle, 2, rng);
        ::close(ready);

        std::vector<std::filesystem::path> files{main, backup};
        for (const HistoryEntry& entry : list_history(history)) {
            files.push_back(entry.file);
        }
        for (const std::filesystem::path& file : files) {
            LoadResult r = load_player_data_file(file);
            ASSERT_EQ(r.status, LoadStatus::Loaded) << "round " << round << ": " << r.reason;
        }
        const PlayerData on_main = *load_player_data_file(main).player_data;
        const std::optional<PlayerData> copy = todays_copy(history);
        ASSERT_TRUE(same_game(on_main, old) || (copy && same_game(*copy, old)))
            << "round " << round << ": the deleted game is gone";
        deleted_main += same_game(on_main, old) ? 0 : 1;
    }
    std::printf("delete kills: %d (cycle %lld us), deleted main file found: %d\n", kRounds,
                static_cast<long long>(cycle.count()), deleted_main);
    EXPECT_GT(deleted_main, 0) << "some kills must land after a delete";
    std::filesystem::remove_all(dir);
}

// Imports over and over, each over a game of its own (gold 2n, replaced by gold 2n + 1), with the
// history folder replaced by a file at a random moment while they run, as a full disk would
// refuse it. Killed at random moments after that: every file loads, and whenever the main file
// holds an imported game, the very game it replaced was kept as today's copy first.
TEST(SaveKillTest, AnImportKilledAfterTheHistoryBecameUnwritableNeverLosesTheReplacedGame) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("gleamore-import-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save" / "backup");
    PlayerData old = record_with_progress();
    old.last_seen = testing::no_time_away_last_seen();
    old.gold = 0;
    const std::filesystem::path main = dir / "save" / "PlayerData.json";
    const std::filesystem::path backup = dir / "save" / "backup" / "PlayerData.json";
    const std::filesystem::path history = dir / "save" / "history";
    const std::filesystem::path aside = dir / "save" / "history-aside";

    std::mt19937 rng(2718);
    std::chrono::microseconds cycle{0};
    // The imported game is on disk only until the next save of the loop, a few per cent of a
    // cycle: enough rounds that some kills land there.
    constexpr int kRounds = 150;
    int imported_main = 0;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(write_file_atomically(main, encode_player_data(old)).ok);
        ASSERT_TRUE(write_file_atomically(backup, encode_player_data(old)).ok);
        std::filesystem::remove_all(history);
        std::filesystem::remove_all(aside);
        std::filesystem::create_directories(aside);
        int ready = -1;
        const pid_t child = fork_game(
            dir, kChildClockStart,
            [&](MasterNode& root, Harness& h, int n) {
                root.player_data = old;
                root.player_data.gold = 2.0 * n;
                root.save_game();
                PlayerData incoming = old;
                incoming.gold = 2.0 * n + 1.0;
                const ImportResult imported = decode_export_text(encode_export_text(incoming));
                if (!imported.ok()) {
                    std::_Exit(3);
                }
                if (root.replace_record(*imported.record).ok) {
                    root.instantiateMainMenu();
                    h.step();
                }
            },
            ready);
        ASSERT_GE(child, 0);
        // The folder moves aside in one step, so a copy written before is kept for the check; the
        // child may create it again just then, and then it moves aside once more.
        kill_within_cycles(child, ready, cycle, 3, rng, [&] {
            for (int n = 0;; ++n) {
                std::error_code absent;
                std::filesystem::rename(history, aside / std::to_string(n), absent);
                const int fd = ::open(history.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                if (fd >= 0) {
                    ::close(fd);
                    return;
                }
            }
        });
        ::close(ready);

        std::vector<std::filesystem::path> files{main, backup};
        std::vector<double> kept_gold;
        for (const auto& moved : std::filesystem::directory_iterator(aside)) {
            for (const HistoryEntry& entry : list_history(moved.path())) {
                files.push_back(entry.file);
            }
            if (const std::optional<PlayerData> copy = todays_copy(moved.path())) {
                kept_gold.push_back(copy->gold);
            }
        }
        for (const std::filesystem::path& file : files) {
            LoadResult r = load_player_data_file(file);
            ASSERT_EQ(r.status, LoadStatus::Loaded) << "round " << round << ": " << r.reason;
            ASSERT_EQ(r.player_data->health, old.health) << "round " << round << ", " << file;
        }
        const double gold = load_player_data_file(main).player_data->gold;
        if (std::fmod(gold, 2.0) == 1.0) {
            ++imported_main;
            ASSERT_NE(std::find(kept_gold.begin(), kept_gold.end(), gold - 1.0), kept_gold.end())
                << "round " << round << ": gold " << gold
                << " imported without keeping the game it replaced";
        }
    }
    std::printf("import kills: %d (cycle %lld us), imported main file found: %d\n", kRounds,
                static_cast<long long>(cycle.count()), imported_main);
    EXPECT_GT(imported_main, 0) << "some kills must land after an import";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace gleam
