#pragma once

#include <string>

#include "platform/common/platform_os.h"

namespace gleam {

// The browser's OS services. Links open in a new tab; the clipboard is the system's, with a box
// on the page to paste into or copy from where the browser keeps it to itself. A scripted run
// (`headless`) prints the links it is asked to open and keeps its clipboard in the game, as the
// desktop's scripted runs do.
class WebOs final : public PlatformOs {
  public:
    WebOs(std::string platform_name, bool headless)
        : PlatformOs(std::move(platform_name)), headless_(headless) {}
    bool open_url(const std::string& url) override;
    bool set_clipboard_text(const std::string& text) override;
    std::string clipboard_text() const override;

  private:
    bool headless_;
};

// The phone the page runs on, as the game's platform names go: "iOS" on an iPhone or iPad, and
// "Android" everywhere else, so that a desktop browser plays by the phone rules too.
std::string browser_platform_name();

}  // namespace gleam
