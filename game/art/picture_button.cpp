/*
 * Builds texture buttons whose normal and pressed pictures share one base name.
 */
#include "game/art/picture_button.h"

#include "engine/ui/texture_button.h"
#include "engine/world/world.h"

namespace gleam {

void wear_looks(TextureButton& button, std::string_view look) {
    // An owned string, so that both suffixes can be appended with +.
    const std::string name(look);
    button.set_texture_normal(button.world().image(name + "_DEFAULT"));
    button.set_texture_pressed(button.world().image(name + "_PRESSED"));
}

TextureButton* add_picture_button(Node& parent, std::string name, std::string_view look,
                                  Rect2 rect) {
    auto* button = parent.make_child<TextureButton>(std::move(name));
    // Comes after make_child, since looking up the images needs the button's world.
    wear_looks(*button, look);
    button->set_ignore_texture_size(true);
    button->set_rect(rect);
    return button;
}

}  // namespace gleam
