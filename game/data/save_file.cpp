#include "game/data/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "game/data/save_codec.h"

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

std::string describe(const std::string& what, const fs::path& path, int error_number) {
    return what + " " + path.string() + ": " + std::strerror(error_number);
}

// Closes the descriptor when the scope ends unless it was released.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

bool write_all(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Some file systems cannot sync a folder; the rename has happened either way.
bool sync_folder(const fs::path& folder, std::string& error) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        error = describe("saved, but could not open the folder", folder, errno);
        return false;
    }
    if (::fsync(fd.get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = describe("saved, but could not sync the folder", folder, errno);
        return false;
    }
    return true;
}

WriteResult failure(std::string error) {
    return {false, std::move(error)};
}

std::optional<std::string> read_whole_file(const fs::path& file, std::string& reason) {
    // Non-blocking so that a pipe put in place of the save cannot hang the start-up.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        reason = describe("could not open", file, errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        reason = describe("could not inspect", file, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = file.string() + " is not a regular file";
        return std::nullopt;
    }
    if (static_cast<uint64_t>(info.st_size) > kMaxSaveTextBytes) {
        reason = file.string() + " is larger than " + std::to_string(kMaxSaveTextBytes) + " bytes";
        return std::nullopt;
    }
    std::string contents;
    char buffer[64 * 1024];
    while (true) {
        const ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            reason = describe("could not read", file, errno);
            return std::nullopt;
        }
        if (count == 0) {
            return contents;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
        if (contents.size() > kMaxSaveTextBytes) {
            reason =
                file.string() + " is larger than " + std::to_string(kMaxSaveTextBytes) + " bytes";
            return std::nullopt;
        }
    }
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
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

size_t remove_stale_temporaries(const fs::path& folder,
                                const std::function<bool(std::string_view)>& is_written_here) {
    // mkstemp's six characters follow ".<name>.".
    constexpr std::size_t kUniqueLength = 6;
    std::error_code error;
    size_t removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 2 + kUniqueLength + 1 || name.front() != '.' ||
            name[name.size() - kUniqueLength - 1] != '.') {
            continue;
        }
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
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    return remove_stale_temporaries(folder,
                                    [&name](std::string_view written) { return written == name; });
}

WriteResult write_file_atomically(const fs::path& target, std::string_view contents) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string hidden_name = temporary_prefix(target) + "XXXXXX";
    std::string temp_name = (folder / hidden_name).string();
    FileDescriptor fd(::mkstemp(temp_name.data()));
    if (fd.get() < 0) {
        return failure(describe("could not create a temporary file in", folder, errno));
    }
    const fs::path temp(temp_name);
    auto abandon = [&](const std::string& what) {
        const int error_number = errno;
        if (fd.get() >= 0) {
            ::close(fd.release());
        }
        ::unlink(temp.c_str());
        return failure(describe(what, temp, error_number));
    };

    if (!write_all(fd.get(), contents)) {
        return abandon("could not write");
    }
    if (::fsync(fd.get()) != 0) {
        return abandon("could not flush");
    }
    if (::close(fd.release()) != 0) {
        return abandon("could not close");
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error_number = errno;
        ::unlink(temp.c_str());
        return failure(describe("could not replace", target, error_number));
    }
    std::string error;
    if (!sync_folder(folder, error)) {
        return failure(std::move(error));
    }
    return {true, ""};
}

LoadResult load_player_data_file(const fs::path& file) {
    LoadResult result;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) {
        result.status = LoadStatus::Missing;
        return result;
    }
    result.status = LoadStatus::Unusable;
    if (error) {
        result.reason = "could not inspect " + file.string() + ": " + error.message();
        return result;
    }
    if (status.type() == fs::file_type::directory) {
        result.reason = file.string() + " is a directory";
        return result;
    }
    const std::optional<std::string> text = read_whole_file(file, result.reason);
    if (!text) {
        return result;
    }
    DecodeResult decoded = decode_player_data(*text);
    if (!decoded.ok()) {
        result.reason = file.string() + ": " + decoded.error;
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
    fs::copy(file, kept, fs::copy_options::recursive, error);
    return error ? fs::path{} : kept;
}

}  // namespace gleam
