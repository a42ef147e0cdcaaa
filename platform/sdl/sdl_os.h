#pragma once

#include <string>

#include "engine/world/world.h"
#include "platform/common/openable_url.h"
#include "platform/common/platform_os.h"

namespace gleam {

class SdlOs final : public PlatformOs {
  public:
    // Whether web pages really open, or are only printed ("Opening https://…") so that a
    // scripted run can be checked without a browser popping up.
    enum class Links { open, print };

    // The desktop's clipboard, or one kept in the game (no window, no video driver to reach the
    // desktop's, and a scripted run must not change what the person at the machine copied).
    enum class Clipboard { system, in_memory };

    explicit SdlOs(std::string platform_name, Links links = Links::open,
                   Clipboard clipboard = Clipboard::system)
        : PlatformOs(std::move(platform_name)), links_(links), clipboard_(clipboard) {}
    bool open_url(const std::string& url) override;
    bool set_clipboard_text(const std::string& text) override;
    std::string clipboard_text() const override;

  private:
    Links links_;
    Clipboard clipboard_;
};

}  // namespace gleam
