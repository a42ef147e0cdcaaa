#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/player_data.h"

namespace gleam {

// Save locations, relative to the per-user data directory.
inline constexpr std::string_view kSaveFolder = "save/";
inline constexpr std::string_view kBackupFolder = "save/backup/";
inline constexpr std::string_view kSaveFileName = "PlayerData.json";

std::filesystem::path main_save_path(const std::filesystem::path& data_dir);
std::filesystem::path backup_save_path(const std::filesystem::path& data_dir);

// Creates the folder and its parents when missing; true when it exists as a folder afterwards.
bool verify_save_directory(const std::filesystem::path& folder);

struct WriteResult {
    bool ok = false;
    std::string error;  // what failed and why, e.g. "... : No space left on device"
};

// Writes a temporary file beside `target`, flushes it to disk and renames it over `target`,
// then syncs the folder so the rename itself survives a power cut. On failure the previous
// file is left as it was and the temporary file is removed.
WriteResult write_file_atomically(const std::filesystem::path& target, std::string_view contents);

// Removes the temporary files that writes to `target` left behind when the game was killed in the
// middle of one. Only one game runs at a time, so at start-up every such file is stale. Returns
// how many were removed.
size_t remove_stale_temporaries(const std::filesystem::path& target);
// The same for every file in `folder` whose name `is_written_here` accepts: the folders where
// the game writes files named by the day.
size_t remove_stale_temporaries(const std::filesystem::path& folder,
                                const std::function<bool(std::string_view)>& is_written_here);

enum class LoadStatus { Missing, Loaded, Unusable };

struct LoadResult {
    LoadStatus status = LoadStatus::Missing;
    std::optional<PlayerData> player_data;  // set when Loaded
    std::string reason;                     // why the file is Unusable
    std::vector<std::string> repairs;       // what loading had to fix in a Loaded file
};

LoadResult load_player_data_file(const std::filesystem::path& file);

// Moves an unusable save aside as "<stem>.corrupt-<unix time><ext>" in the same folder, so it
// is never silently destroyed; a name already taken gets "-1", "-2" ... appended. Returns the
// new path, or an empty path when the file could be neither moved nor copied.
std::filesystem::path keep_corrupt_file(const std::filesystem::path& file, int64_t unix_time);

}  // namespace gleam
