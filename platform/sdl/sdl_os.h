#pragma once

#include <string>

#include "engine/world.h"

namespace gleam {

// Only web addresses of the form https://… may leave the game; anything that could name a file,
// run script or smuggle a second argument is refused.
bool is_openable_url(const std::string& url);

class SdlOs final : public OsServices {
  public:
    explicit SdlOs(std::string platform_name) : platform_(std::move(platform_name)) {}
    std::string platform_name() const override { return platform_; }
    bool open_url(const std::string& url) override;
    void quit() override { quit_ = true; }
    bool quit_requested() const override { return quit_; }

  private:
    std::string platform_;
    bool quit_ = false;
};

}  // namespace gleam
