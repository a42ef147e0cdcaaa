/*
 * Reads the game's fonts from the resources of the running executable: embedded_font() finds one
 * by name as a view of the mapped bytes, and embedded_fonts() copies three such faces for
 * StbFonts.
 */
#include "platform/win32/embedded_font.h"

#include <windows.h>

#include "platform/fonts/stb_fonts.h"

namespace gleam {

std::string_view embedded_font(const wchar_t* name) {
    // A null name gives the module of the process's own .exe, so resources held in a DLL are not
    // searched.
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

std::unique_ptr<FontService> embedded_fonts(std::string& error) {
    auto bytes = [](const wchar_t* name) {
        const std::string_view font = embedded_font(name);
        return std::vector<uint8_t>(font.begin(), font.end());
    };
    FontFaces faces;
    faces.regular = bytes(L"DejaVuSans");
    faces.bold = bytes(L"DejaVuSansBold");
    faces.italic = bytes(L"DejaVuSansOblique");
    // Only the regular face is required here; a missing bold or italic is passed on as an empty
    // vector.
    if (faces.regular.empty()) {
        error = "The game's font is missing from Gleamore.exe";
        return nullptr;
    }
    return StbFonts::create(std::move(faces), error);
}

}  // namespace gleam
