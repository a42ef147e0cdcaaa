/*
 * Gives tests a scratch folder that cleans up after itself, and helpers to write, read and locate
 * files. The text helpers use binary mode, so bytes pass through unchanged.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace gleam::testing {

// A fresh folder under the system temp directory, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder() {
        // mkdtemp replaces the six X's in place, so it needs a writable string of our own.
        std::string pattern = (std::filesystem::temp_directory_path() / "gleamore-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("could not create a temporary folder");
        }
        path_ = pattern;
    }
    // A copy would remove the folder while the other object still used it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // A test may have taken away write permission, which would block the removal. The
        // error_code overloads keep the destructor from throwing.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline void write_text(const std::filesystem::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

// A file that cannot be opened reads as an empty string.
inline std::string read_text(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path fixture_path(std::string_view name) {
    return std::filesystem::path(GLEAMORE_SOURCE_DIR) / "tests" / "data" / "fixtures" / name;
}

}  // namespace gleam::testing
