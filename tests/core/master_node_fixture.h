#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/core/master_node.h"
#include "game/core/music_manager.h"
#include "game/core/services.h"
#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "game/screens/game_screens.h"
#include "platform/headless/harness.h"
#include "tests/core/short_tracks.h"

namespace gleam::testing {

// A `last_seen` a year after the harness clock starts: however often a test restarts the game,
// it finds no time away to pay, so no away panel covers the screen.
inline std::string no_time_away_last_seen() {
    return std::to_string(static_cast<int64_t>(ManualClock().unix_time()) + 365 * 86400);
}

// A fresh data folder per test, the shared services, and a way to start the game root in it.
class MasterNodeFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // A parameterised test's name ends in "/0": one folder, not a folder inside another.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        dir_ = std::filesystem::temp_directory_path() /
               ("gleamore-root-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        h_.world().set_data_dir(dir_.string());
        install_services(h_.root());
        music_of(h_.root()).use_track_renderer(short_track);
    }

    std::filesystem::path main_file() const { return dir_ / "save" / "PlayerData.json"; }
    std::filesystem::path backup_file() const {
        return dir_ / "save" / "backup" / "PlayerData.json";
    }

    void write_record(const std::filesystem::path& file, const PlayerData& record) {
        write_text(file, encode_player_data(record));
    }
    // Written once the root's own writes are done, so none of them lands over it.
    void write_text(const std::filesystem::path& file, const std::string& text) {
        settle_root();
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // The file as the started root leaves it once the saves handed to its writer are done.
    PlayerData read_record(const std::filesystem::path& file) {
        settle_root();
        LoadResult r = load_player_data_file(file);
        EXPECT_EQ(r.status, LoadStatus::Loaded) << file;
        return r.player_data.value_or(PlayerData{});
    }
    int corrupt_files_in(const std::filesystem::path& folder) {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            n += e.path().filename().string().rfind("PlayerData.corrupt-", 0) == 0 ? 1 : 0;
        }
        return n;
    }

    MasterNode* start() {
        root_ = h_.add(std::make_unique<MasterNode>(screens_));
        root_life_ = root_->life();
        return root_;
    }
    // Waits until the saves the started root handed to its writer are on disk.
    void settle_root() {
        if (!root_life_.expired()) {
            root_->settle_background_write();
        }
    }

    // Removes the folder after the harness is gone: the root saves once more as it leaves.
    struct FolderRemover {
        std::filesystem::path* dir;
        ~FolderRemover() {
            std::error_code ignored;
            std::filesystem::remove_all(*dir, ignored);
        }
    };
    std::filesystem::path dir_;
    FolderRemover remover_{&dir_};
    Harness h_;
    // What the next start() builds its screens from.
    ScreenRegistry screens_ = game_screens();
    MasterNode* root_ = nullptr;
    std::weak_ptr<void> root_life_;
};

}  // namespace gleam::testing
