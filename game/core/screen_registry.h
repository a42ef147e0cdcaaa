#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/core/screen_id.h"

namespace gleam {

class Screen;

// How each screen is made. The root only knows screens by their identifier; whoever makes the
// root hands it the game's screen list (or a test's own).
class ScreenRegistry {
  public:
    using Builder = std::function<std::unique_ptr<Screen>()>;

    // Replaces an earlier builder for the same screen.
    void add(ScreenId id, Builder builder);
    bool has(ScreenId id) const { return builders_.contains(id); }
    // A new, not yet set up screen. Throws std::logic_error for a screen nobody registered.
    std::unique_ptr<Screen> build(ScreenId id) const;

  private:
    std::map<ScreenId, Builder> builders_;
};

}  // namespace gleam
