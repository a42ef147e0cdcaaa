#pragma once

#include <string_view>

#include "engine/ui/panel.h"

namespace gleam {

class Button;
class RichTextLabel;

// The support panel: a word from the makers, and links to their earlier game's store pages and
// their donation page.
class SupportUsNode : public Panel {
  public:
    SupportUsNode();
    std::string_view type_name() const override { return "SupportUsNode"; }

    void update_menu_texts();
    // Android and Windows players get the Google Play button instead of the App Store one;
    // elsewhere both stay as they are.
    void show_store_buttons_for(std::string_view os_name);

  private:
    RichTextLabel* message_ = nullptr;
    Button* android_ = nullptr;
    Button* ios_ = nullptr;
};

}  // namespace gleam
