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
// Keys: Escape runs the topmost visible escape action (a panel's close); Tab and Shift+Tab move
// a focus ring between the buttons nothing covers, those of the topmost open panel while one is
// open, and Enter presses the focused one. Every other key, and these when they find nothing to do,
// is unhandled input.
class GuiRouter final : public InputRouter {
  public:
    explicit GuiRouter(TextCache& text) : text_(text) {}

    bool route(Node& root, const InputEvent& event) override;
    bool would_consume_press(Node& root, Vec2 point) override;
    // The topmost control that would receive a press at `point` (for tests and scripts).
    Control* control_at(Node& root, Vec2 point);

    // The control with the keyboard's focus ring, or null.
    Control* focused() const;

  private:
    bool deliver(Control* c, const InputEvent& event);
    bool route_key(Node& root, const InputEvent& event);
    void move_focus(Node& root, bool backwards);
    void set_focused(Control* c);
    // Visible, enabled controls that take the focus and that nothing covers, in drawing order.
    std::vector<Control*> focusable(Node& root);
    Control* topmost_panel();
    Control* captured() const;

    TextCache& text_;
    std::vector<CanvasEntry> entries_;
    Control* captured_ = nullptr;
    std::weak_ptr<void> captured_life_;
    ScrollContainer* scroll_ = nullptr;
    std::weak_ptr<void> scroll_life_;
    Vec2 press_point_{};
    Control* focused_ = nullptr;
    std::weak_ptr<void> focused_life_;
};

}  // namespace gleam
