#pragma once

#include <string>
#include <utility>

#include "engine/os/os_services.h"

namespace gleam {

// What every system's OS services keep alike: the platform's name, the request to quit, and a
// clipboard held in the game for runs that must not reach (or cannot reach) the system's own.
class PlatformOs : public OsServices {
  public:
    explicit PlatformOs(std::string platform_name) : platform_(std::move(platform_name)) {}
    std::string platform_name() const override { return platform_; }
    void quit() override { quit_ = true; }
    bool quit_requested() const override { return quit_; }

  protected:
    void keep_text(const std::string& text) { kept_text_ = text; }
    const std::string& kept_text() const { return kept_text_; }

  private:
    std::string platform_;
    std::string kept_text_;
    bool quit_ = false;
};

}  // namespace gleam
