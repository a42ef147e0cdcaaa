#pragma once

#include <string>

#include "engine/os/os_services.h"

typedef struct HWND__* HWND;

namespace gleam {

// Links open in the default browser, the clipboard is the desktop's. A headless run only prints
// the links it would open and keeps its clipboard to itself, so a scripted run changes nothing
// on the machine it runs on.
class Win32Os final : public OsServices {
  public:
    enum class Mode { desktop, headless };

    Win32Os(std::string platform_name, Mode mode, HWND window)
        : platform_(std::move(platform_name)), mode_(mode), window_(window) {}
    std::string platform_name() const override { return platform_; }
    bool open_url(const std::string& url) override;
    bool set_clipboard_text(const std::string& text) override;
    std::string clipboard_text() const override;
    void quit() override { quit_ = true; }
    bool quit_requested() const override { return quit_; }

  private:
    std::string platform_;
    Mode mode_;
    HWND window_;
    std::string kept_text_;
    bool quit_ = false;
};

}  // namespace gleam
