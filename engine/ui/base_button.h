#pragma once

#include <memory>
#include <vector>

#include "engine/ui/control.h"

namespace gleam {

class BaseButton;

// Toggle buttons of one group are exclusive: pressing one releases the others.
class ButtonGroup {
  public:
    void add(BaseButton* b) { members_.push_back(b); }
    void remove(BaseButton* b) { std::erase(members_, b); }
    void pressed(BaseButton* which);
    BaseButton* pressed_button() const;

  private:
    std::vector<BaseButton*> members_;
};

// Press and release logic shared by every button. `pressed` fires on a release over the button,
// as players expect from touch screens; `button_down` and `button_up` frame a hold.
class BaseButton : public Control {
  public:
    explicit BaseButton(std::string name) : Control(std::move(name)) {}
    ~BaseButton() override;

    void set_disabled(bool d);
    bool is_disabled() const override { return disabled_; }
    void set_toggle_mode(bool on) { toggle_mode_ = on; }
    bool is_toggle_mode() const { return toggle_mode_; }
    // For toggle buttons: the toggled state. Setting it emits nothing.
    bool is_pressed() const { return toggled_on_; }
    void set_pressed_no_signal(bool on);
    void set_button_group(std::shared_ptr<ButtonGroup> group);
    // Shown pressed: held down right now, or toggled on.
    bool looks_pressed() const { return held_ || toggled_on_; }
    bool is_held() const { return held_; }

    Signal<> pressed;
    Signal<> button_down;
    Signal<> button_up;
    Signal<bool> toggled;

    bool gui_input(const InputEvent& event, Vec2 local) override;
    void gui_cancel() override;

    // What a click does, for the keyboard; nothing while disabled.
    void press() {
        if (!disabled_) {
            activate();
        }
    }
    // Escape presses this button while it shows: a panel's close button.
    void close_on_escape() {
        set_escape_action([this] { press(); });
    }
    bool takes_keyboard_focus() const override { return !disabled_; }

  private:
    friend class ButtonGroup;
    void activate();

    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool toggled_on_ = false;
    bool held_ = false;
    std::shared_ptr<ButtonGroup> group_;
};

}  // namespace gleam
