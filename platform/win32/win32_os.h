#pragma once

#include <string>

#include "platform/common/platform_os.h"

typedef struct HWND__* HWND;

namespace gleam {

// Links open in the default browser, the clipboard is the desktop's. A headless run only prints
// the links it would open and keeps its clipboard to itself, so a scripted run changes nothing
// on the machine it runs on.
class Win32Os final : public PlatformOs {
  public:
    enum class Mode { desktop, headless };

    Win32Os(std::string platform_name, Mode mode, HWND window)
        : PlatformOs(std::move(platform_name)), mode_(mode), window_(window) {}
    bool open_url(const std::string& url) override;
    bool set_clipboard_text(const std::string& text) override;
    std::string clipboard_text() const override;

  private:
    Mode mode_;
    HWND window_;
};

}  // namespace gleam
