#pragma once

#include <functional>
#include <memory>

#include "game/core/screen_id.h"
#include "game/core/screen_registry.h"

namespace gleam {

class Control;
class MasterNode;
class Screen;

// The one way between screens: it builds each screen from the registry it was handed, keeps the
// one that is showing, and runs a screen change (fade, click, backup at the press, main save once
// the new screen stands).
class ScreenManager {
  public:
    // `shown` runs after each screen is placed, before anything saves it.
    ScreenManager(MasterNode& root, ScreenRegistry registry, std::function<void(ScreenId)> shown);

    // The screen in the root's middle layer, or null.
    Screen* current() const { return current_; }

    // Builds `id` in place of the current screen, which is freed at the end of the frame.
    void show(ScreenId id);

    // What every screen-change button does: a press while a covering fade runs is ignored;
    // otherwise the fade starts (its end is change_to), `pressed` clicks, and the backup is
    // written at once.
    void leave_for(ScreenId to, Screen& from, Control* pressed);

    // The end of the covering fade: the new screen, the main save, then `from` goes (it may be
    // gone already: a focus-in rebuilds the Expedition screen).
    void change_to(ScreenId to, Screen* from);

  private:
    MasterNode& root_;
    ScreenRegistry registry_;
    std::function<void(ScreenId)> shown_;
    Screen* current_ = nullptr;
    std::shared_ptr<void> alive_ = std::make_shared<bool>();
};

}  // namespace gleam
