#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "game/data/player_data.h"

namespace gleam {

// The main save file and its backup, and what happens when one cannot be read: the unreadable
// file is kept aside before anything replaces it, the backup is tried (twice) before the player
// starts over, and the record that comes out is always written back as the main file. Every
// decision is reported on `console`, one line each.
class SaveSlot {
  public:
    SaveSlot(std::filesystem::path main_file, std::filesystem::path backup_file,
             std::ostream& console);

    // The record the game starts with: the main file's, else the backup's, else a fresh one.
    // `unix_time` names the copies of unreadable files.
    PlayerData load(int64_t unix_time);
    // The backup's record, written back as the main file; a fresh one when the backup is missing
    // or unreadable.
    PlayerData restore_from_backup(int64_t unix_time);

    // Write atomically, creating the folder first; a failure is reported and leaves the old file.
    bool save(const PlayerData& record);
    // The record already encoded, for a caller that also looks at the text.
    bool save_text(std::string_view text);
    bool save_backup(const PlayerData& record);
    // Why the latest write failed, in the system's words ("No space left on device"), short
    // enough for a toast; empty after a write that worked.
    const std::string& failure_reason() const { return failure_reason_; }

  private:
    std::filesystem::path main_file_;
    std::filesystem::path backup_file_;
    std::ostream& console_;
    std::string failure_reason_;

    enum class Read { Loaded, Missing, Unusable };
    Read read(const std::filesystem::path& file, PlayerData& record, std::string& reason);
    void keep_aside(const std::filesystem::path& file, const std::string& reason,
                    int64_t unix_time);
    PlayerData restored(PlayerData record);
    PlayerData fresh();
    bool write(std::string_view text, const std::filesystem::path& file);
};

}  // namespace gleam
