/*
 * Sweeps the three save folders one after another and adds up the counts, with a name filter for
 * save/ and history/.
 */
#include "game/data/save_cleanup.h"

#include <string_view>

#include "game/data/save_export.h"
#include "game/data/save_file.h"
#include "game/data/save_history.h"

namespace gleam {

std::size_t remove_stale_save_temporaries(const std::filesystem::path& data_dir) {
    // Exports lie beside the main save, so one filter must accept both.
    const auto main_or_export = [](std::string_view name) {
        return name == kSaveFileName || is_export_file_name(name);
    };
    const auto day_copy = [](std::string_view name) {
        return parse_history_file_name(name).has_value();
    };
    return remove_stale_temporaries(data_dir / kSaveFolder, main_or_export) +
           remove_stale_temporaries(backup_save_path(data_dir)) +
           remove_stale_temporaries(history_folder(data_dir), day_copy);
}

}  // namespace gleam
