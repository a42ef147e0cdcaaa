#pragma once

#include <string>
#include <vector>

#include "engine/os/os_services.h"

namespace gleam {

// An OS that opens nothing and remembers what it was asked, for tests and the scripted mode.
class RecordingOs final : public OsServices {
  public:
    explicit RecordingOs(std::string platform = "Linux") : platform_(std::move(platform)) {}
    std::string platform_name() const override { return platform_; }
    void set_platform_name(std::string name) { platform_ = std::move(name); }
    bool open_url(const std::string& url) override;
    // A clipboard of its own, as a desktop's would keep the text between requests.
    bool set_clipboard_text(const std::string& text) override {
        clipboard_ = text;
        return true;
    }
    std::string clipboard_text() const override { return clipboard_; }
    void quit() override { quit_ = true; }
    bool quit_requested() const override { return quit_; }
    const std::vector<std::string>& opened_urls() const { return urls_; }

  private:
    std::string platform_;
    std::vector<std::string> urls_;
    std::string clipboard_;
    bool quit_ = false;
};

}  // namespace gleam
