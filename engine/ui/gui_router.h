#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/canvas_collector.h"
#include "engine/scene_tree.h"

namespace gleam {

class Control;
class ScrollContainer;
class TextCache;

// Sends a pointer event to the topmost visible, enabled control under the pointer; a control
// that passes offers it to its parent controls. The control that takes a press keeps the
// following motion and the release. Nothing consumed means the nodes see it as unhandled.
class GuiRouter final : public InputRouter {
  public:
    explicit GuiRouter(TextCache& text) : text_(text) {}

    bool route(Node& root, const InputEvent& event) override;
    // The topmost control that would receive a press at `point` (for tests and scripts).
    Control* control_at(Node& root, Vec2 point);

  private:
    bool deliver(Control* c, const InputEvent& event);
    Control* captured() const;

    TextCache& text_;
    std::vector<CanvasEntry> entries_;
    Control* captured_ = nullptr;
    std::weak_ptr<void> captured_life_;
    ScrollContainer* scroll_ = nullptr;
    std::weak_ptr<void> scroll_life_;
    Vec2 press_point_{};
};

}  // namespace gleam
