#pragma once

#include <functional>
#include <map>
#include <memory>

#include "game/core/screen_id.h"

namespace gleam {

class Screen;

// How each screen is made. The root only knows screens by their identifier; the game's screen
// list fills this once, before the first root starts.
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

// The registry every game root builds its screens from.
ScreenRegistry& screen_registry();

}  // namespace gleam
