/*
 * Opens web links and exchanges clipboard text through SDL, or, as chosen at construction, prints
 * the links and keeps the text in the game instead. Failed SDL calls are logged and returned as
 * false.
 */
#include "platform/sdl/sdl_os.h"

#include <SDL.h>

#include <iostream>

namespace gleam {

bool SdlOs::open_url(const std::string& url) {
    // Checked before the mode is looked at, so a printing run refuses the same addresses as a real
    // one.
    if (!is_openable_url(url)) {
        return false;
    }
    if (links_ == Links::print) {
        // endl flushes, so a script reading the output sees the line at once.
        std::cout << "Opening " << url << std::endl;
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        std::cerr << "Could not open " << url << ": " << SDL_GetError() << '\n';
        return false;
    }
    return true;
}

bool SdlOs::set_clipboard_text(const std::string& text) {
    if (clipboard_ == Clipboard::in_memory) {
        keep_text(text);
        return true;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        std::cerr << "Could not copy to the clipboard: " << SDL_GetError() << '\n';
        return false;
    }
    return true;
}

std::string SdlOs::clipboard_text() const {
    if (clipboard_ == Clipboard::in_memory) {
        return kept_text();
    }
    // SDL hands back an empty string, never null, when there is no text; it is ours to free.
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return {};
    }
    std::string copy(text);
    SDL_free(text);
    return copy;
}

}  // namespace gleam
