/*
 * Writes one shared look, colours and borders included, straight into the styles of the
 * challenge's panels and text buttons.
 */
#include "game/challenge/challenge_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "game/art/palette.h"

namespace gleam::challenge_ui {

void dress_panel(Panel& panel, Rect2 area) {
    panel.set_rect(area);
    panel.style().fill = pal::with_alpha(pal::UI_PANEL, 0.97f);
    panel.style().border = pal::GOLD_DARK;
    panel.style().highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.3f);
    panel.style().border_width = 6.0;
    // Stop keeps presses on the panel from reaching what lies beneath it.
    panel.set_mouse_filter(MouseFilter::Stop);
}

// The button is made as a child of the given parent; the pointer is returned for further set-up,
// such as connecting its pressed signal.
Button* text_button(Node& parent, const std::string& name, const std::string& text, Rect2 at) {
    auto* button = parent.make_child<Button>(name, text);
    button->set_rect(at);
    button->set_font_size(52);
    button->font().bold = true;
    BoxStyle& style = button->style();
    style.fill = pal::WOOD;
    style.border = pal::OUTLINE;
    style.highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.35f);
    style.border_width = 6.0;
    style.shadow = 6.0;
    return button;
}

}  // namespace gleam::challenge_ui
