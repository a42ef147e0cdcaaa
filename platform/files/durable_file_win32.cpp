/*
 * Does the durable replacement and the size-limited read with Windows calls. A replacement creates
 * a file under a random name, writes, flushes and closes it, then moves it over the target; once
 * that file exists, a failing step deletes it and reports the system's message. The error code
 * lives in per-thread state that later calls can overwrite, so it is captured before any cleanup.
 * Handles sit in a guard that can be closed early.
 */
#include <windows.h>

#include <cstdint>
#include <random>
#include <utility>

#include "platform/files/durable_file.h"
#include "platform/files/path_text.h"

namespace gleam {

namespace fs = std::filesystem;

namespace {

// The system's own words for an error code, in UTF-8 and without the trailing line break.
std::string system_message(DWORD code) {
    // FormatMessageW allocates this buffer itself, hence the cast below. LocalFree releases it and
    // accepts the null left by a failed call.
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring wide = length > 0 ? std::wstring(buffer, length) : std::wstring();
    LocalFree(buffer);
    // System messages tend to end in a full stop and a line break: "Access is denied.\r\n" becomes
    // "Access is denied".
    while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L' ' ||
                             wide.back() == L'.')) {
        wide.pop_back();
    }
    // A code without a message text is still reported by its number.
    if (wide.empty()) {
        return "error " + std::to_string(code);
    }
    return utf8_text(fs::path(wide));
}

std::string describe(const std::string& what, const fs::path& path, DWORD code) {
    return what + " " + utf8_text(path) + ": " + system_message(code);
}

// Closes the handle when the scope ends unless it was closed already.
class FileHandle {
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { close(); }
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    // True when nothing is left to close, so the destructor can follow an explicit close. The
    // member is cleared before CloseHandle runs, so even a failed close is not repeated.
    bool close() {
        if (!valid()) {
            return true;
        }
        return CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0;
    }

  private:
    HANDLE handle_;
};

bool write_all(HANDLE file, std::string_view contents) {
    while (!contents.empty()) {
        // WriteFile takes a 32-bit count, so contents go out in chunks of at most 1 GiB; 2.5 GiB
        // needs at least three calls.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(contents.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, contents.data(), chunk, &written, nullptr)) {
            return false;
        }
        // Success with zero bytes would repeat for ever, so it becomes an error with a code the
        // caller can report.
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        contents.remove_prefix(written);
    }
    return true;
}

std::string random_suffix() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::string suffix;
    for (std::size_t i = 0; i < kTemporarySuffixLength; ++i) {
        // The minus one leaves out the terminating zero, so the index stays within the 36 letters
        // and digits.
        suffix += kLetters[device() % (sizeof kLetters - 1)];
    }
    return suffix;
}

DurableWrite failure(std::string error) {
    return {false, std::move(error)};
}

}  // namespace

DurableWrite replace_file_durably(const fs::path& target, const std::string& temp_prefix,
                                  std::string_view contents) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::path temp;
    HANDLE created = INVALID_HANDLE_VALUE;
    // CREATE_NEW never reuses a file: a name another writer holds is tried again with another.
    for (int attempt = 0; attempt < 100 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temp = folder / utf8_path(temp_prefix + random_suffix());
        // Share mode 0 keeps others from opening the file while it is half written.
        created = CreateFileW(temp.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        // Only a name already taken is worth another try; other errors, such as a missing folder,
        // would just recur.
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    FileHandle file(created);
    if (!file.valid()) {
        return failure(describe("could not create a temporary file in", folder, GetLastError()));
    }
    auto abandon = [&](const std::string& what) {
        // Read before the close and the delete, either of which may set a new code.
        const DWORD code = GetLastError();
        // The handle was opened without delete sharing, so the file cannot be deleted until it is
        // closed.
        file.close();
        DeleteFileW(temp.wstring().c_str());
        return failure(describe(what, temp, code));
    };

    if (!write_all(file.get(), contents)) {
        return abandon("could not write");
    }
    // The contents must be on the disk before the move gives them the target's name.
    if (!FlushFileBuffers(file.get())) {
        return abandon("could not flush");
    }
    // The move would be refused while this handle is open, and a failed close can still leave the
    // old target in place.
    if (!file.close()) {
        return abandon("could not close");
    }
    // Write-through: the call returns once the new name is on the disk, as a folder sync would.
    if (!MoveFileExW(temp.wstring().c_str(), target.wstring().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD code = GetLastError();
        DeleteFileW(temp.wstring().c_str());
        return failure(describe("could not replace", target, code));
    }
    return {true, ""};
}

std::optional<std::string> read_regular_file(const fs::path& file, std::size_t max_bytes,
                                             std::string& reason) {
    // Sharing read, write and delete lets other programs go on using or replacing the file while
    // it is read here.
    FileHandle handle(CreateFileW(file.wstring().c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid()) {
        reason = describe("could not open", file, GetLastError());
        return std::nullopt;
    }
    // A pipe or a device in the save's place would block a read: only disk files are read.
    if (GetFileType(handle.get()) != FILE_TYPE_DISK) {
        reason = utf8_text(file) + " is not a regular file";
        return std::nullopt;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle.get(), &size)) {
        reason = describe("could not inspect", file, GetLastError());
        return std::nullopt;
    }
    const std::string too_large =
        utf8_text(file) + " is larger than " + std::to_string(max_bytes) + " bytes";
    if (static_cast<uint64_t>(size.QuadPart) > max_bytes) {
        reason = too_large;
        return std::nullopt;
    }
    std::string contents;
    char buffer[64 * 1024];
    while (true) {
        DWORD count = 0;
        if (!ReadFile(handle.get(), buffer, sizeof buffer, &count, nullptr)) {
            reason = describe("could not read", file, GetLastError());
            return std::nullopt;
        }
        // A successful read of zero bytes marks the end of the file.
        if (count == 0) {
            return contents;
        }
        contents.append(buffer, count);
        // The size was taken before reading, so a file that grows meanwhile is caught here.
        if (contents.size() > max_bytes) {
            reason = too_large;
            return std::nullopt;
        }
    }
}

}  // namespace gleam
