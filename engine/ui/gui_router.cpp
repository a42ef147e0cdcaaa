/*
 * Routes pointer and key events to controls, keeping a captured control for the length of a press
 * and a focused one for the keyboard. Hit testing, Tab, Enter and Escape all lay out the tree
 * first and then refill the shared entries_ list, which is read from its end to find what is
 * topmost. Because the list is shared, a loop over it must not call anything that refills it.
 * Captured, scroll and focused controls are raw pointers paired with a weak life token, checked
 * before use because a control can be freed between events.
 */
#include "engine/ui/gui_router.h"

#include <algorithm>

#include "engine/ui/base_button.h"
#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"

namespace gleam {

namespace {

// Null when the parent is not a Control, so a plain node in between ends every upward walk made
// with this.
Control* parent_control(Control* c) {
    return c->parent() ? dynamic_cast<Control*>(c->parent()) : nullptr;
}

// Starts at the parent, so a scroll container is never reported as its own surrounding one.
ScrollContainer* scroll_above(Control* c) {
    for (Control* p = parent_control(c); p; p = parent_control(p)) {
        if (auto* s = dynamic_cast<ScrollContainer*>(p)) {
            return s;
        }
    }
    return nullptr;
}

}  // namespace

bool GuiRouter::deliver(Control* c, const InputEvent& event) {
    Vec2 local = c->global_transform().inverse().apply(event.position);
    return c->gui_input(event, local);
}

// The life token is tested before the pointer is followed; the order matters, as a freed control
// cannot be asked whether it is in the tree. A control taken out of the tree loses its capture
// too.
Control* GuiRouter::captured() const {
    return captured_ && !captured_life_.expired() && captured_->is_inside_tree() ? captured_
                                                                                 : nullptr;
}

// Refills entries_ as a side effect. Ignoring and disabled controls are skipped rather than
// blocking, so the point falls through to whatever lies beneath them.
Control* GuiRouter::control_at(Node& root, Vec2 point) {
    layout_tree(root, text_);
    collect_canvas(root, entries_);
    for (size_t i = entries_.size(); i-- > 0;) {
        auto* c = dynamic_cast<Control*>(entries_[i].item);
        if (!c || c->mouse_filter() == MouseFilter::Ignore || c->is_disabled()) {
            continue;
        }
        // A control scrolled out of its clip rectangle cannot be hit, even where its own rectangle
        // holds the point.
        if (entries_[i].clip && !entries_[i].clip->contains(point)) {
            continue;
        }
        Vec2 local = entries_[i].xform.inverse().apply(point);
        if (Rect2{{}, c->size()}.contains(local)) {
            return c;
        }
    }
    return nullptr;
}

Control* GuiRouter::focused() const {
    return focused_ && !focused_life_.expired() && focused_->is_inside_tree() ? focused_ : nullptr;
}

// The old ring is cleared before the new one is set, so focusing the same control again leaves it
// on. Null just removes the focus.
void GuiRouter::set_focused(Control* c) {
    if (Control* old = focused()) {
        old->set_keyboard_focus(false);
    }
    focused_ = c;
    focused_life_ = c ? c->life() : std::weak_ptr<void>{};
    if (c) {
        c->set_keyboard_focus(true);
    }
}

// The topmost open panel: the topmost showing control that answers Escape, or the panel around
// a close button that does. Null while no panel is open.
Control* GuiRouter::topmost_panel() {
    for (size_t i = entries_.size(); i-- > 0;) {
        auto* c = dynamic_cast<Control*>(entries_[i].item);
        if (!c || !c->has_escape_action() || entries_[i].tint.a <= 0.0f) {
            continue;
        }
        if (!dynamic_cast<BaseButton*>(c)) {
            return c;
        }
        for (Node* n = c->parent(); n; n = n->parent()) {
            if (auto* panel = dynamic_cast<Panel*>(n)) {
                return panel;
            }
        }
        return nullptr;
    }
    return nullptr;
}

// Works in two passes because control_at refills entries_, which the first loop is still walking.
// The second pass keeps a control only if a press at its centre would reach it, which also drops
// disabled ones.
std::vector<Control*> GuiRouter::focusable(Node& root) {
    std::vector<Control*> candidates;
    layout_tree(root, text_);
    collect_canvas(root, entries_);
    const Control* panel = topmost_panel();
    for (const CanvasEntry& e : entries_) {
        auto* c = dynamic_cast<Control*>(e.item);
        if (c && c->takes_keyboard_focus() && e.tint.a > 0.0f &&
            c->mouse_filter() != MouseFilter::Ignore && (!panel || panel->is_ancestor_of(c))) {
            candidates.push_back(c);
        }
    }
    std::vector<Control*> open;
    for (Control* c : candidates) {
        Rect2 r = c->global_rect();
        if (control_at(root, r.position + r.size * 0.5) == c) {
            open.push_back(c);
        }
    }
    return open;
}

void GuiRouter::move_focus(Node& root, bool backwards) {
    std::vector<Control*> open = focusable(root);
    if (open.empty()) {
        set_focused(nullptr);
        return;
    }
    // With no focus, or a focus that is no longer reachable, the search ends at end() and Tab
    // starts from the first control, Shift+Tab from the last.
    auto at = std::find(open.begin(), open.end(), focused());
    size_t next = 0;
    if (at == open.end()) {
        next = backwards ? open.size() - 1 : 0;
    } else {
        size_t i = static_cast<size_t>(at - open.begin());
        // The size is added before subtracting because the index is unsigned: with three controls,
        // going back from 0 gives (0 + 3 - 1) % 3 = 2.
        next = backwards ? (i + open.size() - 1) % open.size() : (i + 1) % open.size();
    }
    set_focused(open[next]);
}

bool GuiRouter::route_key(Node& root, const InputEvent& event) {
    if (event.is_key(Key::Escape)) {
        layout_tree(root, text_);
        collect_canvas(root, entries_);
        for (size_t i = entries_.size(); i-- > 0;) {
            auto* c = dynamic_cast<Control*>(entries_[i].item);
            if (c && c->has_escape_action() && entries_[i].tint.a > 0.0f) {
                // The topmost panel answers even while its close is disabled: the key must
                // never reach a panel underneath.
                set_focused(nullptr);
                if (!c->is_disabled()) {
                    // The action may free controls, so neither c nor entries_ is touched after it.
                    c->run_escape_action();
                }
                return true;
            }
        }
        return false;
    }
    if (event.type == InputType::Key && event.pressed && event.key == Key::Tab) {
        move_focus(root, event.shift);
        // Tab counts as used even when there was nothing to focus.
        return true;
    }
    if (event.is_key(Key::Enter)) {
        Control* c = focused();
        if (!c) {
            return false;
        }
        // Checked again at the moment of the key, since the screen may have changed after Tab
        // placed the ring.
        std::vector<Control*> open = focusable(root);
        if (std::find(open.begin(), open.end(), c) == open.end()) {
            // Hidden, disabled or covered since: the ring goes, and Enter is the game's.
            set_focused(nullptr);
            return false;
        }
        if (auto* b = dynamic_cast<BaseButton*>(c)) {
            b->press();
        }
        return true;
    }
    return false;
}

// A press's path without delivering it: the first control that would stop it, or a button on the
// way (which uses every left press), takes it.
bool GuiRouter::would_consume_press(Node& root, Vec2 point) {
    for (Control* c = control_at(root, point); c; c = parent_control(c)) {
        if (c->mouse_filter() == MouseFilter::Ignore || c->is_disabled()) {
            continue;
        }
        if (c->mouse_filter() == MouseFilter::Stop || dynamic_cast<BaseButton*>(c)) {
            return true;
        }
    }
    return false;
}

bool GuiRouter::route(Node& root, const InputEvent& event) {
    if (event.type == InputType::Key) {
        return route_key(root, event);
    }
    bool release = event.type == InputType::MouseButton && !event.pressed;
    // A captured control gets motion and release wherever the pointer is, without a hit test.
    // Other events, such as a wheel step, go on to the normal path below.
    if (Control* c = captured(); c && (release || event.type == InputType::MouseMotion)) {
        ScrollContainer* s = scroll_ && !scroll_life_.expired() ? scroll_ : nullptr;
        // A drag beyond the threshold hands the press to the surrounding scroll container. The
        // first control is cancelled before the capture moves, so it does not stay held, and the
        // drag starts from the original press point. Once the container holds the capture, c
        // equals s and this does not run again.
        if (event.type == InputType::MouseMotion && s && c != s &&
            (event.position - press_point_).length() > ScrollContainer::kDragThreshold) {
            c->gui_cancel();
            captured_ = s;
            captured_life_ = s->life();
            s->begin_drag(press_point_);
            c = s;
        }
        deliver(c, event);
        // Cleared only after delivery, so the control still receives the release that ends its
        // press.
        if (release) {
            captured_ = nullptr;
            scroll_ = nullptr;
        }
        return true;
    }
    if (!event.is_press()) {
        return false;
    }
    if (event.type == InputType::MouseButton) {
        set_focused(nullptr);  // the pointer took over from the keyboard
    }
    Control* target = control_at(root, event.position);
    bool stopped = false;
    // Offers the event to the target and then to its parents until one uses it or stops it.
    for (Control* c = target; c; c = parent_control(c)) {
        if (c->mouse_filter() == MouseFilter::Ignore || c->is_disabled()) {
            continue;
        }
        bool used = deliver(c, event);
        // A wheel step that a button does not use still scrolls the list around it.
        if (!used && event.type == InputType::MouseWheel) {
            // A stopping control does not end a wheel step's climb, but it is remembered: if no
            // parent scrolls either, the step still counts as consumed and does not reach the
            // game.
            stopped = stopped || c->mouse_filter() == MouseFilter::Stop;
            continue;
        }
        if (used || c->mouse_filter() == MouseFilter::Stop) {
            // Only a mouse button starts a capture; a wheel step has no release that would end
            // one.
            if (event.type == InputType::MouseButton) {
                captured_ = c;
                captured_life_ = c->life();
                scroll_ = scroll_above(c);
                scroll_life_ = scroll_ ? scroll_->life() : std::weak_ptr<void>{};
                press_point_ = event.position;
            }
            return true;
        }
    }
    return stopped;
}

}  // namespace gleam
