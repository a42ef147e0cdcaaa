#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace gleam {

// The contents of `relative` inside the data folder `data_dir`, or nothing with `reason` set. Only
// a regular file under the folder is read: an absolute path, a ".." part or a link that leads
// outside is refused, so a script can show the game's own files and nothing else of the machine.
std::optional<std::string> read_data_folder_file(const std::string& data_dir,
                                                 const std::string& relative, std::string& reason);

}  // namespace gleam
