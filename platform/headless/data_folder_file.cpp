/*
 * Reads one file on behalf of a script after a chain of checks, each of which sets a reason and
 * returns nothing on failure. The path is judged first as text, then with links resolved against
 * the real folder, and only then are the file's type and size looked at and its bytes read.
 */
#include "platform/headless/data_folder_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace gleam {

namespace fs = std::filesystem;

namespace {

// Larger than any save the game writes by far: a longer file is not one of them.
constexpr std::uintmax_t kMostBytes = 16u << 20;

// Compares part by part, not as text: for the folder "/data", the file "/database/x" fails at
// "database", though its text starts the same.
bool is_inside(const fs::path& folder, const fs::path& file) {
    auto f = file.begin();
    for (auto d = folder.begin(); d != folder.end(); ++d, ++f) {
        if (d->empty()) {
            continue;  // the trailing separator of "dir/"
        }
        if (f == file.end() || *f != *d) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> read_data_folder_file(const std::string& data_dir,
                                                 const std::string& relative, std::string& reason) {
    const fs::path asked(relative);
    if (relative.empty() || asked.is_absolute() || asked.has_root_name() ||
        asked.has_root_directory()) {
        reason = "give a path inside the data folder, not '" + relative + "'";
        return std::nullopt;
    }
    for (const fs::path& part : asked) {
        // Only a whole part counts, so "a..b" passes, while "saves/../x" is refused even though it
        // would stay inside.
        if (part == "..") {
            reason = "'" + relative + "' leaves the data folder";
            return std::nullopt;
        }
    }
    std::error_code error;
    // The folder is resolved as well as the file; otherwise a data folder that is itself reached
    // through a link would not match its own files.
    const fs::path folder = fs::weakly_canonical(fs::absolute(data_dir, error), error);
    const fs::path file = fs::weakly_canonical(fs::absolute(data_dir, error) / asked, error);
    if (error || !is_inside(folder, file)) {
        reason = "'" + relative + "' leads outside the data folder";
        return std::nullopt;
    }
    if (!fs::is_regular_file(file, error)) {
        reason = "no file '" + relative + "' in the data folder";
        return std::nullopt;
    }
    if (fs::file_size(file, error) > kMostBytes || error) {
        reason = "'" + relative + "' is too large to show";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        reason = "could not read '" + relative + "'";
        return std::nullopt;
    }
    return contents;
}

}  // namespace gleam
