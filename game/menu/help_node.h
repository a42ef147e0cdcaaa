#pragma once

#include <array>

#include "engine/ui/panel.h"
#include "game/menu/help_pages.h"

namespace gleam {

class Control;
class Label;
class RichTextLabel;
class TextureButton;

// The help panel: nine pages of how to play, the story and the credits, turned with the two
// arrow buttons.
class HelpNode : public Panel {
  public:
    HelpNode();
    std::string_view type_name() const override { return "HelpNode"; }

    // The pages' texts that change with the game (all but the layout's pages 3 and 5).
    void update_menu_texts();
    // Shows the page of `paging().current_page` and sets the arrows and the page number.
    void update_page();
    const HelpPaging& paging() const { return paging_; }

    void _on_last_page_button_pressed();
    void _on_next_page_button_pressed();

  protected:
    void _ready() override;

  private:
    Control* add_page(Control& frame, const std::string& name);
    RichTextLabel* instructions(int index) const;

    HelpPaging paging_;
    std::array<Control*, HelpPaging::total_pages> pages_{};
    TextureButton* last_button_ = nullptr;
    TextureButton* next_button_ = nullptr;
    Label* page_number_ = nullptr;
};

}  // namespace gleam
