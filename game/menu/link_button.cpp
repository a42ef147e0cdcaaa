/*
 * Builds a styled text button under the given parent and wires its press to a sound and a web
 * page.
 */
#include "game/menu/link_button.h"

#include "engine/ui/button.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"

namespace gleam {

Button* add_link_button(Control& parent, const std::string& node, const std::string& text,
                        WebLink link, Rect2 rect) {
    auto* button = parent.make_child<Button>(node, text);
    button->set_rect(rect);
    button->set_custom_minimum_size(rect.size);
    button->set_font_size(32);
    button->font().bold = true;
    button->style().fill = pal::WOOD;
    button->style().border = pal::OUTLINE;
    button->style().highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.35f);
    // The link is captured by value because the parameter is gone by the time of a press; the
    // button itself is the connection's receiver.
    button->pressed.connect(button, [button, link] {
        sfx_of(*button).play_button_pressed(button);
        open_web_link(button->world(), link);
    });
    return button;
}

}  // namespace gleam
