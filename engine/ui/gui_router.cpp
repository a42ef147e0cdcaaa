#include "engine/ui/gui_router.h"

#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_container.h"

namespace gleam {

namespace {

Control* parent_control(Control* c) {
    return c->parent() ? dynamic_cast<Control*>(c->parent()) : nullptr;
}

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

Control* GuiRouter::captured() const {
    return captured_ && !captured_life_.expired() && captured_->is_inside_tree() ? captured_
                                                                                 : nullptr;
}

Control* GuiRouter::control_at(Node& root, Vec2 point) {
    layout_tree(root, text_);
    collect_canvas(root, entries_);
    for (size_t i = entries_.size(); i-- > 0;) {
        auto* c = dynamic_cast<Control*>(entries_[i].item);
        if (!c || c->mouse_filter() == MouseFilter::Ignore || c->is_disabled()) {
            continue;
        }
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

bool GuiRouter::route(Node& root, const InputEvent& event) {
    if (event.type == InputType::Key) {
        return false;
    }
    bool release = event.type == InputType::MouseButton && !event.pressed;
    if (Control* c = captured(); c && (release || event.type == InputType::MouseMotion)) {
        ScrollContainer* s = scroll_ && !scroll_life_.expired() ? scroll_ : nullptr;
        if (event.type == InputType::MouseMotion && s && c != s &&
            (event.position - press_point_).length() > ScrollContainer::kDragThreshold) {
            c->gui_cancel();
            captured_ = s;
            captured_life_ = s->life();
            s->begin_drag(press_point_);
            c = s;
        }
        deliver(c, event);
        if (release) {
            captured_ = nullptr;
            scroll_ = nullptr;
        }
        return true;
    }
    if (!event.is_press()) {
        return false;
    }
    Control* target = control_at(root, event.position);
    bool stopped = false;
    for (Control* c = target; c; c = parent_control(c)) {
        if (c->mouse_filter() == MouseFilter::Ignore || c->is_disabled()) {
            continue;
        }
        bool used = deliver(c, event);
        // A wheel step that a button does not use still scrolls the list around it.
        if (!used && event.type == InputType::MouseWheel) {
            stopped = stopped || c->mouse_filter() == MouseFilter::Stop;
            continue;
        }
        if (used || c->mouse_filter() == MouseFilter::Stop) {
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
