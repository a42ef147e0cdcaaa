#pragma once

#include <cstddef>
#include <filesystem>

namespace gleam {

// Removes the temporary files that interrupted writes left in every folder the game writes to
// under `data_dir`: the main save and the day's exports in save/, the backup in save/backup/,
// the day's copies in save/history/. Only names this game writes are touched. Returns how many
// were removed.
std::size_t remove_stale_save_temporaries(const std::filesystem::path& data_dir);

}  // namespace gleam
