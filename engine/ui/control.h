#pragma once

#include <functional>
#include <string>

#include "engine/canvas/canvas_item.h"

namespace gleam {

class TextCache;

// How a control takes part in pointer input: Stop consumes what reaches it, Pass offers the event
// to its parent controls, Ignore lets it fall through to whatever lies below.
enum class MouseFilter { Stop, Pass, Ignore };

// Where a control's text lands as drawn, in local units: from the left end of its leftmost line
// to the right end of its rightmost, over the height of its lines; and how many lines it has.
struct ShownText {
    Rect2 rect;
    int lines = 0;
};

// A rectangle of the user interface, placed by its top-left corner within its parent.
class Control : public CanvasItem {
  public:
    explicit Control(std::string name = "Control") : CanvasItem(std::move(name)) {}
    std::string_view type_name() const override { return "Control"; }

    Vec2 position() const { return position_; }
    void set_position(Vec2 p) { position_ = p; }
    Vec2 size() const { return size_; }
    void set_size(Vec2 s) { size_ = s; }
    void set_rect(Rect2 r) {
        position_ = r.position;
        size_ = r.size;
    }
    Rect2 rect() const { return {position_, size_}; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 s) { scale_ = s; }
    Vec2 pivot_offset() const { return pivot_; }
    void set_pivot_offset(Vec2 p) { pivot_ = p; }
    void set_custom_minimum_size(Vec2 s) { custom_min_ = s; }
    Vec2 custom_minimum_size() const { return custom_min_; }

    // The smallest size the content needs, never below the custom minimum.
    Vec2 minimum_size(TextCache& text);

    MouseFilter mouse_filter() const { return filter_; }
    void set_mouse_filter(MouseFilter f) { filter_ = f; }

    // Canvas-space rectangle (assumes no rotation, which the interface never uses).
    Rect2 global_rect() const;
    Vec2 global_position() const { return global_transform().origin; }

    // Text a player reads on this control (for dumps and script checks).
    virtual std::string visible_text() const { return {}; }
    // The room that text takes when the control lands at `pixel_scale` output pixels per canvas
    // unit (nothing without text): what must fit the control's rectangle.
    virtual ShownText shown_text(TextCache& /*text*/, double /*pixel_scale*/) { return {}; }
    virtual bool is_disabled() const { return false; }

    // Pointer input in local coordinates; true when the control used it. A control that
    // receives a press keeps receiving motion and the release until the release.
    virtual bool gui_input(const InputEvent& /*event*/, Vec2 /*local*/) { return false; }
    // The press it captured was taken over (e.g. by a scroll view starting a drag).
    virtual void gui_cancel() {}
    // Called before drawing and hit testing, top-down: containers place their children.
    virtual void layout(TextCache& /*text*/) {}

    Transform2D local_transform() const override;

    // What Escape does while this control shows: a panel's close, an overlay's dismissal. The
    // topmost visible control with one answers the key; nothing happens when none shows.
    void set_escape_action(std::function<void()> fn) { escape_action_ = std::move(fn); }
    bool has_escape_action() const { return static_cast<bool>(escape_action_); }
    void run_escape_action() {
        // A copy: the action may free this control.
        auto action = escape_action_;
        action();
    }

    // Tab moves the keyboard's focus between controls that take it (buttons).
    virtual bool takes_keyboard_focus() const { return false; }
    bool has_keyboard_focus() const { return focused_; }
    void set_keyboard_focus(bool on) { focused_ = on; }
    bool shows_focus_ring() const override { return focused_; }

  protected:
    virtual Vec2 content_minimum_size(TextCache& /*text*/) { return {}; }

  private:
    Vec2 position_{};
    Vec2 size_{};
    Vec2 scale_{1.0, 1.0};
    Vec2 pivot_{};
    Vec2 custom_min_{};
    MouseFilter filter_ = MouseFilter::Stop;
    std::function<void()> escape_action_;
    bool focused_ = false;
};

}  // namespace gleam
