#pragma once

#include <functional>

#include "engine/ui/panel.h"

namespace gleam {

class TextureButton;

// The secret panel at the end of the hidden chain, shown over the main menu. Its close button
// hands out the one-time reward.
class SecretNode : public Panel {
  public:
    SecretNode();
    std::string_view type_name() const override { return "SecretNode"; }

    void setup(std::function<void()> on_close_pressed);
    TextureButton* close_button() const { return close_button_; }

  protected:
    void _ready() override;

  private:
    TextureButton* close_button_ = nullptr;
    std::function<void()> on_close_pressed_;
};

}  // namespace gleam
