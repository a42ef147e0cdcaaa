#include "platform/common/platform.h"
#include "platform/files/durable_file.h"
#include "platform/web/web_platform.h"

extern "C" void gleam_web_flush_data();

namespace gleam {

namespace {

// The data folder is a copy in memory of the page's IndexedDB store (mounted and read before
// main by the page): each saved file is written out to the store at once.
void flush_to_indexed_db(const std::filesystem::path&) {
    gleam_web_flush_data();
}

}  // namespace

std::unique_ptr<Platform> create_platform(const PlatformOptions& options, std::string& error) {
    set_durable_change_listener(&flush_to_indexed_db);
    return WebPlatform::create(options.headless, error);
}

std::string user_data_folder() {
    return "/data/";
}

}  // namespace gleam
