/*
 * Turns left-button events into press, release and toggle signals, and has a group release its
 * other members when one is activated. A press inside sets the held flag; the later release clears
 * it and activates the button if the pointer is still inside. The keyboard path enters at
 * activation and skips the hold.
 */
#include "engine/ui/base_button.h"

namespace gleam {

void ButtonGroup::pressed(BaseButton* which) {
    for (BaseButton* b : members_) {
        if (b != which && b->toggled_on_) {
            b->toggled_on_ = false;
            b->toggled.emit(false);
        }
    }
}

BaseButton* ButtonGroup::pressed_button() const {
    for (BaseButton* b : members_) {
        if (b->toggled_on_) {
            return b;
        }
    }
    return nullptr;
}

BaseButton::~BaseButton() {
    // The group keeps raw pointers, so a button has to leave it before it is destroyed.
    if (group_) {
        group_->remove(this);
    }
}

void BaseButton::set_disabled(bool d) {
    disabled_ = d;
    if (d) {
        held_ = false;
    }
}

void BaseButton::set_pressed_no_signal(bool on) {
    toggled_on_ = on;
    if (on && group_) {
        for (BaseButton* b = group_->pressed_button(); b && b != this;
             b = group_->pressed_button()) {
            b->toggled_on_ = false;
        }
    }
}

void BaseButton::set_button_group(std::shared_ptr<ButtonGroup> group) {
    // A null group just detaches the button; toggle mode stays as it was.
    if (group_) {
        group_->remove(this);
    }
    group_ = std::move(group);
    if (group_) {
        group_->add(this);
        toggle_mode_ = true;
    }
}

void BaseButton::activate() {
    if (toggle_mode_) {
        // In a group the pressed button stays pressed; it is released by pressing another.
        if (group_ && toggled_on_) {
            pressed.emit();
            return;
        }
        toggled_on_ = !toggled_on_;
        if (toggled_on_ && group_) {
            // This button is already on here, so the others emit toggled(false) before it emits
            // toggled(true).
            group_->pressed(this);
        }
        toggled.emit(toggled_on_);
    }
    pressed.emit();
}

bool BaseButton::gui_input(const InputEvent& event, Vec2 local) {
    if (event.type != InputType::MouseButton || event.button != MouseButton::Left) {
        return false;
    }
    if (disabled_) {
        return true;
    }
    bool inside = Rect2{{}, size()}.contains(local);
    if (event.pressed) {
        if (!inside) {
            return false;
        }
        held_ = true;
        button_down.emit();
        return true;
    }
    if (!held_) {
        // A release counts only when the press began on this button.
        return false;
    }
    held_ = false;
    button_up.emit();
    // A button_up handler may have disabled the button, so the flag is tested again.
    if (inside && !disabled_) {
        activate();
    }
    return true;
}

void BaseButton::gui_cancel() {
    if (held_) {
        held_ = false;
        button_up.emit();
    }
}

}  // namespace gleam
