/*
 * Replaces a file through a new one written beside it, and reads a file back whole under a size
 * limit, with POSIX calls. A replacement keeps a fixed order: create, write, fsync, close, rename,
 * notify the listener, sync the folder. Up to the rename, a failure leaves the target untouched
 * and removes the temporary file; after it the new contents are in place, even if the folder sync
 * reports an error.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/files/durable_file.h"

namespace gleam {

namespace fs = std::filesystem;

namespace {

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
    // Leaves -1 behind, so the destructor does not close a descriptor the caller closes itself.
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

bool write_all(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        // A signal interrupted the call before it took a byte, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A zero count sets no errno, so one is supplied for the caller's message.
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        // A write may take only part: after 4096 of 10000 bytes, the loop goes on with the other
        // 5904.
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

DurableWrite failure(std::string error) {
    return {false, std::move(error)};
}

}  // namespace

DurableWrite replace_file_durably(const fs::path& target, const std::string& temp_prefix,
                                  std::string_view contents) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // mkstemp needs the six trailing X characters and overwrites them in place, so the name is a
    // mutable string and becomes a path only afterwards.
    std::string temp_name =
        (folder / (temp_prefix + std::string(kTemporarySuffixLength, 'X'))).string();
    FileDescriptor fd(::mkstemp(temp_name.data()));
    if (fd.get() < 0) {
        return failure(describe("could not create a temporary file in", folder, errno));
    }
    const fs::path temp(temp_name);
    auto abandon = [&](const std::string& what) {
        // Saved first, because close and unlink may overwrite errno.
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
    // Must precede the rename, or a crash could leave the target's name on data that never reached
    // the disk.
    if (::fsync(fd.get()) != 0) {
        return abandon("could not flush");
    }
    // A late write error can surface at close, while the old target can still be kept.
    if (::close(fd.release()) != 0) {
        return abandon("could not close");
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error_number = errno;
        ::unlink(temp.c_str());
        return failure(describe("could not replace", target, error_number));
    }
    notify_durable_change(target);
    std::string error;
    if (!sync_folder(folder, error)) {
        return failure(std::move(error));
    }
    return {true, ""};
}

std::optional<std::string> read_regular_file(const fs::path& file, std::size_t max_bytes,
                                             std::string& reason) {
    // Non-blocking so that a pipe put in place of the save cannot hang the start-up.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        reason = describe("could not open", file, errno);
        return std::nullopt;
    }
    struct stat info {};
    // Inspects the open descriptor, not the path, so the file checked is the file read.
    if (::fstat(fd.get(), &info) != 0) {
        reason = describe("could not inspect", file, errno);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = file.string() + " is not a regular file";
        return std::nullopt;
    }
    const std::string too_large =
        file.string() + " is larger than " + std::to_string(max_bytes) + " bytes";
    if (static_cast<uint64_t>(info.st_size) > max_bytes) {
        reason = too_large;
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
        // End of file; an empty file gives an empty string, not nullopt.
        if (count == 0) {
            return contents;
        }
        contents.append(buffer, static_cast<std::size_t>(count));
        // The file may have grown since fstat, so the limit is checked again as bytes arrive.
        if (contents.size() > max_bytes) {
            reason = too_large;
            return std::nullopt;
        }
    }
}

}  // namespace gleam
