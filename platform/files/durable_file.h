#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gleam {

// The few things the game asks of the operating system's files, where a save's safety depends on
// how they are done. Each system has its own implementation beside this header; nothing here
// may depend on anything but the standard library.

struct DurableWrite {
    bool ok = false;
    std::string error;  // what failed and why, e.g. "could not flush ...: No space left on device"
};

// The temporary file of a replacement is named `temp_prefix` followed by six characters, in the
// target's folder, so that start-up can recognise one an interrupted write left behind.
inline constexpr std::size_t kTemporarySuffixLength = 6;

// Writes `contents` to a temporary file beside `target`, flushes it to the disk, moves it over
// `target` in one step and makes that move itself durable (the folder synced where the system
// needs it). On failure the previous `target` is left as it was and the temporary file removed.
DurableWrite replace_file_durably(const std::filesystem::path& target,
                                  const std::string& temp_prefix, std::string_view contents);

// Told of every file a durable replacement changed, once the move is done. A system whose files
// live in memory until written out elsewhere (the browser's, written out to its IndexedDB)
// writes them out from here; elsewhere nobody listens. Set once at start-up; null stops it.
using DurableChangeListener = void (*)(const std::filesystem::path& changed);
void set_durable_change_listener(DurableChangeListener listener);
void notify_durable_change(const std::filesystem::path& changed);

// The whole contents of a regular file of at most `max_bytes` bytes, or nothing with `reason`
// set (missing, not a regular file, too large, unreadable). Never blocks on a pipe or a device
// put in the file's place.
std::optional<std::string> read_regular_file(const std::filesystem::path& file,
                                             std::size_t max_bytes, std::string& reason);

}  // namespace gleam
