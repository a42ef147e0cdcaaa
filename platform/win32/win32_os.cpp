#include "platform/win32/win32_os.h"

// windows.h first: the other Windows headers build on its declarations.
#include <windows.h>

#include <shellapi.h>

#include <cstring>
#include <iostream>

#include "platform/common/openable_url.h"
#include "platform/win32/text_encoding.h"

namespace gleam {

namespace {

// The clipboard is the system's until closed again, however a call leaves.
class OpenClipboardScope {
  public:
    explicit OpenClipboardScope(HWND owner) : open_(OpenClipboard(owner) != 0) {}
    ~OpenClipboardScope() {
        if (open_) {
            CloseClipboard();
        }
    }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
    bool open() const { return open_; }

  private:
    bool open_;
};

}  // namespace

bool Win32Os::open_url(const std::string& url) {
    if (!is_openable_url(url)) {
        return false;
    }
    if (mode_ == Mode::headless) {
        std::cout << "Opening " << url << std::endl;
        return true;
    }
    // Values above 32 mean success.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(window_, L"open", widen(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    if (result <= 32) {
        std::cerr << "Could not open " << url << " (ShellExecute error " << result << ")\n";
        return false;
    }
    return true;
}

bool Win32Os::set_clipboard_text(const std::string& text) {
    if (mode_ == Mode::headless) {
        keep_text(text);
        return true;
    }
    const std::wstring wide = widen(text);
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr) {
        std::cerr << "Could not copy to the clipboard: out of memory\n";
        return false;
    }
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    OpenClipboardScope clipboard(window_);
    // Once placed, the memory is the clipboard's; until then it is ours to free.
    if (!clipboard.open() || !EmptyClipboard() ||
        SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
        std::cerr << "Could not copy to the clipboard (error " << GetLastError() << ")\n";
        GlobalFree(memory);
        return false;
    }
    return true;
}

std::string Win32Os::clipboard_text() const {
    if (mode_ == Mode::headless) {
        return kept_text();
    }
    OpenClipboardScope clipboard(window_);
    if (!clipboard.open()) {
        return {};
    }
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (data == nullptr) {
        return {};
    }
    const auto* wide = static_cast<const wchar_t*>(GlobalLock(data));
    if (wide == nullptr) {
        return {};
    }
    // Bounded by the memory's size: clipboard text from another program need not end in a null.
    const size_t limit = GlobalSize(data) / sizeof(wchar_t);
    size_t length = 0;
    while (length < limit && wide[length] != L'\0') {
        ++length;
    }
    std::string text = narrow(std::wstring_view(wide, length));
    GlobalUnlock(data);
    return text;
}

}  // namespace gleam
