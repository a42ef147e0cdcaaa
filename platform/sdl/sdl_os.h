#pragma once

#include <string>

#include "engine/world.h"

namespace gleam {

// Only web addresses of the form https://… may leave the game; anything that could name a file,
// run script or smuggle a second argument is refused.
bool is_openable_url(const std::string& url);

class SdlOs final : public OsServices {
  public:
    // Whether web pages really open, or are only printed ("Opening https://…") so that a
    // scripted run can be checked without a browser popping up.
    enum class Links { open, print };

    explicit SdlOs(std::string platform_name, Links links = Links::open)
        : platform_(std::move(platform_name)), links_(links) {}
    std::string platform_name() const override { return platform_; }
    bool open_url(const std::string& url) override;
    void quit() override { quit_ = true; }
    bool quit_requested() const override { return quit_; }

  private:
    std::string platform_;
    Links links_;
    bool quit_ = false;
};

}  // namespace gleam
