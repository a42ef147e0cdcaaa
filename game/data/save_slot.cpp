/*
 * Chooses the record the game starts with and writes records to the main and backup files. Reading
 * sorts a file into loaded, missing or unusable, and that outcome steers loading: an unusable file
 * goes through the keep-aside step before a later save can take its place. A record that comes
 * from the backup, or a new one, is saved as the main file before it is handed out. All writes end
 * in one function, which also sets the failure reason.
 */
#include "game/data/save_slot.h"

#include <utility>

#include "game/data/save_codec.h"
#include "game/data/save_file.h"
#include "platform/files/path_text.h"

namespace gleam {

namespace fs = std::filesystem;

SaveSlot::SaveSlot(fs::path main_file, fs::path backup_file, std::ostream& console)
    : main_file_(std::move(main_file)), backup_file_(std::move(backup_file)), console_(console) {}

// Sets `record` only on Loaded and `reason` only on Unusable, so a caller can pass the same two
// variables to a second read.
SaveSlot::Read SaveSlot::read(const fs::path& file, PlayerData& record, std::string& reason) {
    LoadResult result = load_player_data_file(file);
    if (result.status == LoadStatus::Missing) {
        return Read::Missing;
    }
    if (result.status == LoadStatus::Unusable) {
        reason = std::move(result.reason);
        return Read::Unusable;
    }
    for (const std::string& repair : result.repairs) {
        console_ << "Save repaired: " << repair << std::endl;
    }
    record = std::move(*result.player_data);
    return Read::Loaded;
}

void SaveSlot::keep_aside(const fs::path& file, const std::string& reason, int64_t unix_time) {
    // An empty path means that no copy was kept; the message then names the original file instead.
    const fs::path kept = keep_corrupt_file(file, unix_time);
    if (kept.empty()) {
        console_ << "Could not keep the unreadable save " << utf8_text(file) << " (" << reason
                 << ")" << std::endl;
        return;
    }
    console_ << "Kept the unreadable save as " << utf8_text(kept) << " (" << reason << ")"
             << std::endl;
}

PlayerData SaveSlot::restored(PlayerData record) {
    save(record);
    console_ << "Restored from backup." << std::endl;
    return record;
}

PlayerData SaveSlot::fresh() {
    PlayerData record;
    save(record);
    return record;
}

PlayerData SaveSlot::load(int64_t unix_time) {
    PlayerData record;
    std::string reason;
    switch (read(main_file_, record, reason)) {
        case Read::Loaded:
            return record;
        case Read::Unusable:
            // This has to come first: every path through restore_from_backup() ends by saving a
            // new main file.
            keep_aside(main_file_, reason, unix_time);
            return restore_from_backup(unix_time);
        // A missing main file is not reported; the backup is tried next.
        case Read::Missing:
            break;
    }
    // With no main file a loadable backup is still the player's progress: never start over
    // while a copy exists. One that cannot be read is kept aside, as the first backup save of
    // the fresh record would replace it.
    switch (read(backup_file_, record, reason)) {
        case Read::Loaded:
            return restored(std::move(record));
        case Read::Unusable:
            keep_aside(backup_file_, reason, unix_time);
            break;
        case Read::Missing:
            break;
    }
    return fresh();
}

PlayerData SaveSlot::restore_from_backup(int64_t unix_time) {
    PlayerData record;
    std::string reason;
    Read outcome = read(backup_file_, record, reason);
    if (outcome == Read::Missing) {
        console_ << "No save or backup found. Creating new player data." << std::endl;
        return fresh();
    }
    if (outcome == Read::Unusable) {
        console_ << "Backup file exists but couldn't be loaded. TRYING AGAIN" << std::endl;
        // The second try overwrites `reason` if it fails too. If the file is gone by now, neither
        // test below holds and a fresh record is made.
        outcome = read(backup_file_, record, reason);
    }
    if (outcome == Read::Loaded) {
        return restored(std::move(record));
    }
    if (outcome == Read::Unusable) {
        keep_aside(backup_file_, reason, unix_time);
    }
    return fresh();
}

bool SaveSlot::write(std::string_view text, const fs::path& file) {
    verify_save_directory(file.parent_path());
    const WriteResult result = write_file_atomically(file, text);
    // Cleared on each write, so a success leaves no older reason behind.
    failure_reason_.clear();
    if (!result.ok) {
        console_ << "Save failed: " << result.error << std::endl;
        // The error names the path first and the system's reason last.
        const size_t colon = result.error.rfind(": ");
        // From "save: rename: No space left on device" the part after the last ": " is kept, "No
        // space left on device"; an error without ": " is kept whole.
        failure_reason_ =
            colon == std::string::npos ? result.error : result.error.substr(colon + 2);
    }
    return result.ok;
}

bool SaveSlot::save(const PlayerData& record) {
    return write(encode_player_data(record), main_file_);
}

bool SaveSlot::save_text(std::string_view text) {
    return write(text, main_file_);
}

bool SaveSlot::save_backup(const PlayerData& record) {
    return write(encode_player_data(record), backup_file_);
}

}  // namespace gleam
