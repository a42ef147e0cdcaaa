/*
 * Works out where the saves live, reads one into a PlayerData and puts new text in the place of
 * one. Loading inspects the path, reads the text under a size cap and hands it to the decoder, so
 * the caller gets Missing, Loaded or Unusable with a reason. Writing goes through a temporary
 * file, and the clean-up recognises leftovers by their name alone, so the prefix built here and
 * the pattern tested there have to change together. No state is kept between calls.
 */
#include "game/data/save_file.h"

#include <system_error>
#include <utility>

#include "game/data/save_codec.h"
#include "platform/files/durable_file.h"
#include "platform/files/path_text.h"

namespace gleam {

namespace fs = std::filesystem;

namespace {

// ".PlayerData.json.XXXXXX": hidden, beside the file it replaces.
std::string temporary_prefix(const fs::path& target) {
    std::string prefix(1, '.');
    prefix.append(target.filename().string());
    prefix.push_back('.');
    return prefix;
}

WriteResult failure(std::string error) {
    return {false, std::move(error)};
}

}  // namespace

fs::path main_save_path(const fs::path& data_dir) {
    return data_dir / kSaveFolder / kSaveFileName;
}

fs::path backup_save_path(const fs::path& data_dir) {
    return data_dir / kBackupFolder / kSaveFileName;
}

bool verify_save_directory(const fs::path& folder) {
    std::error_code error;
    // create_directories also returns false for a folder that already exists, so its result is no
    // sign of failure; the is_directory test gives the answer.
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

size_t remove_stale_temporaries(const fs::path& folder,
                                const std::function<bool(std::string_view)>& is_written_here) {
    // The temporary name's unique characters follow ".<name>.".
    constexpr std::size_t kUniqueLength = kTemporarySuffixLength;
    std::error_code error;
    size_t removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // The shortest name that fits is two dots, one character between them and the suffix.
        // Testing the size first also keeps the subtractions here and below from wrapping round.
        if (name.size() < 2 + kUniqueLength + 1 || name.front() != '.' ||
            name[name.size() - kUniqueLength - 1] != '.') {
            continue;
        }
        // With a suffix of six characters, ".PlayerData.json.AbC123" is 23 long, so 23 - 6 - 2 =
        // 15 characters from position 1 give "PlayerData.json".
        const std::string_view target =
            std::string_view(name).substr(1, name.size() - kUniqueLength - 2);
        if (is_written_here(target) && entry.is_regular_file(error) &&
            fs::remove(entry.path(), error)) {
            ++removed;
        }
    }
    return removed;
}

size_t remove_stale_temporaries(const fs::path& target) {
    // A bare file name has an empty parent path; its temporaries lie in the current folder.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    return remove_stale_temporaries(folder,
                                    [&name](std::string_view written) { return written == name; });
}

WriteResult write_file_atomically(const fs::path& target, std::string_view contents) {
    DurableWrite written = replace_file_durably(target, temporary_prefix(target), contents);
    return written.ok ? WriteResult{true, ""} : failure(std::move(written.error));
}

LoadResult load_player_data_file(const fs::path& file) {
    LoadResult result;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    // This test must come before the one on `error`: status() may set the error code for an absent
    // path too, and a first start would then count as Unusable.
    if (status.type() == fs::file_type::not_found) {
        result.status = LoadStatus::Missing;
        return result;
    }
    result.status = LoadStatus::Unusable;
    if (error) {
        result.reason = "could not inspect " + utf8_text(file) + ": " + error.message();
        return result;
    }
    if (status.type() == fs::file_type::directory) {
        result.reason = utf8_text(file) + " is a directory";
        return result;
    }
    const std::optional<std::string> text =
        read_regular_file(file, kMaxSaveTextBytes, result.reason);
    if (!text) {
        return result;
    }
    DecodeResult decoded = decode_player_data(*text);
    if (!decoded.ok()) {
        result.reason = utf8_text(file) + ": " + decoded.error;
        return result;
    }
    result.status = LoadStatus::Loaded;
    result.player_data = std::move(decoded.player_data);
    result.repairs = std::move(decoded.repairs);
    return result;
}

fs::path keep_corrupt_file(const fs::path& file, int64_t unix_time) {
    const std::string base = file.stem().string() + ".corrupt-" + std::to_string(unix_time);
    const std::string extension = file.extension().string();
    std::error_code error;
    fs::path kept = file.parent_path() / (base + extension);
    // Tries the plain name, then "-1" up to "-1000", and gives up with an empty path.
    // symlink_status does not follow links, so a dangling link counts as a taken name.
    for (int suffix = 1; fs::symlink_status(kept, error).type() != fs::file_type::not_found;
         ++suffix) {
        if (suffix > 1000) {
            return {};
        }
        kept = file.parent_path() / (base + "-" + std::to_string(suffix) + extension);
    }
    fs::rename(file, kept, error);
    if (!error) {
        return kept;
    }
    // When the rename fails a copy is made and the original stays where it was. The copy is
    // recursive because the unusable "file" may be a directory.
    fs::copy(file, kept, fs::copy_options::recursive, error);
    return error ? fs::path{} : kept;
}

}  // namespace gleam
