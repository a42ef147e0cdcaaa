/*
 * Checks which files remove_stale_temporaries deletes beside a save file, using a folder of
 * near-miss names, and that a finished atomic write leaves it nothing to delete.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "game/data/save_file.h"

namespace gleam {
namespace {

TEST(SaveFileStaleTemporaries, OnlyTheLeftoversOfThisFilesWritesGo) {
    namespace fs = std::filesystem;
    // The process id keeps simultaneous runs apart, and the removal below clears what an earlier
    // run with the same id left.
    fs::path dir = fs::temp_directory_path() / ("gleamore-stale-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path target = dir / "PlayerData.json";
    for (const char* name :
         {".PlayerData.json.a1B2c3", ".PlayerData.json.zzzzzz", "PlayerData.json",
          ".PlayerData.json.toolongname", ".Other.json.a1B2c3", "PlayerData.corrupt-17.json"}) {
        std::ofstream(dir / name) << "x";
    }
    // Six characters follow the last dot, as in the two names that go, so only being a folder
    // spares this one.
    fs::create_directories(dir / ".PlayerData.json.dir000");

    EXPECT_EQ(remove_stale_temporaries(target), 2u);
    EXPECT_FALSE(fs::exists(dir / ".PlayerData.json.a1B2c3"));
    for (const char* kept :
         {"PlayerData.json", ".PlayerData.json.toolongname", ".Other.json.a1B2c3",
          "PlayerData.corrupt-17.json", ".PlayerData.json.dir000"}) {
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    }
    EXPECT_TRUE(write_file_atomically(target, "{}").ok);
    EXPECT_EQ(remove_stale_temporaries(target), 0u) << "a finished write leaves nothing behind";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace gleam
