/*
 * Hands links and clipboard text to functions of the page, or in a headless run prints the links
 * and keeps the text through the base class. It also picks the phone platform name that the game
 * runs under.
 */
#include "platform/web/web_os.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "platform/common/openable_url.h"

extern "C" {
void gleam_web_open_url(const char* url);
int gleam_web_set_clipboard(const char* text);
char* gleam_web_clipboard_text();
}

namespace gleam {

bool WebOs::open_url(const std::string& url) {
    // Checked before the headless branch, so a scripted run refuses the same links as a real one.
    if (!is_openable_url(url)) {
        return false;
    }
    if (headless_) {
        std::cout << "Opening " << url << std::endl;
        return true;
    }
    gleam_web_open_url(url.c_str());
    // The page's function reports nothing back, so true means only that the link was handed over.
    return true;
}

bool WebOs::set_clipboard_text(const std::string& text) {
    if (headless_) {
        keep_text(text);
        return true;
    }
    return gleam_web_set_clipboard(text.c_str()) != 0;
}

std::string WebOs::clipboard_text() const {
    if (headless_) {
        return kept_text();
    }
    // The returned C string is owned here and freed once its text is copied; null becomes an empty
    // string.
    std::unique_ptr<char, decltype(&std::free)> text(gleam_web_clipboard_text(), &std::free);
    return text ? std::string(text.get()) : std::string();
}

std::string browser_platform_name() {
    // iPadOS names itself a Mac; a Mac with a touch screen is an iPad.
    const int apple_touch = EM_ASM_INT({
        var ua = navigator.userAgent || "";
        return / iPhone | iPad | iPod /.test(ua) ||
                       (/ Macintosh /.test(ua) && navigator.maxTouchPoints > 1)
                   ? 1
                   : 0;
    });
    return apple_touch ? "iOS" : "Android";
}

}  // namespace gleam
