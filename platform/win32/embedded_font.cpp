#include "platform/win32/embedded_font.h"

#include <windows.h>

namespace gleam {

std::string_view embedded_font(const wchar_t* name) {
    HMODULE self = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(self, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
    if (found == nullptr) {
        return {};
    }
    HGLOBAL loaded = LoadResource(self, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return {};
    }
    // Resources stay mapped for the life of the process.
    return {static_cast<const char*>(bytes), SizeofResource(self, found)};
}

}  // namespace gleam
