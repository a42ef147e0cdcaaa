#pragma once

#include <functional>

#include "engine/ui/panel.h"

namespace gleam {

class Label;
class TextureButton;

// The community panel: links to the makers' community server and video channel, and, in its
// corner, the first of the hidden secret buttons.
class DiscordNode : public Panel {
  public:
    DiscordNode();
    std::string_view type_name() const override { return "DiscordNode"; }

    // Called on each press of the hidden button.
    void setup(std::function<void()> on_secret_pressed);

    void reveal_secret_button();
    void show_secret_message();
    void hide_secret_message();

  protected:
    void _ready() override;

  private:
    TextureButton* secret_button_ = nullptr;
    Label* secret_message_ = nullptr;
    std::function<void()> on_secret_pressed_;
};

}  // namespace gleam
