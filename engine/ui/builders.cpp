/*
 * Creates ready-placed display controls under a parent node in a single call. Each builder makes
 * the child, applies its rectangle and any look settings it was given, and returns the pointer so
 * the caller can adjust it further.
 */
#include "engine/ui/builders.h"

#include "engine/ui/group.h"

namespace gleam {

Label* add_label(Node& parent, std::string name, std::string text, Rect2 rect,
                 const TextLook& look) {
    auto* label = parent.make_child<Label>(std::move(name), std::move(text));
    label->set_rect(rect);
    label->set_font_size(look.size);
    label->set_color(look.color);
    label->set_align(look.align, look.v_align);
    label->set_bold(look.bold);
    return label;
}

RichTextLabel* add_rich_text(Node& parent, std::string name, Rect2 rect, int size,
                             std::string text) {
    auto* label = parent.make_child<RichTextLabel>(std::move(name));
    label->set_rect(rect);
    label->set_font_size(size);
    label->set_text(std::move(text));
    return label;
}

TextureRect* add_picture(Node& parent, std::string name, Rect2 rect, ImageRef texture,
                         Stretch stretch) {
    auto* picture = parent.make_child<TextureRect>(std::move(name), std::move(texture));
    picture->set_rect(rect);
    picture->set_stretch(stretch);
    // The filter is set explicitly for pictures and backdrops; labels, rich text and groups keep
    // whatever filter their own construction gives them.
    picture->set_mouse_filter(MouseFilter::Ignore);
    return picture;
}

Panel* add_backdrop(Node& parent, std::string name, Rect2 rect, const BoxStyle& style) {
    auto* panel = parent.make_child<Panel>(std::move(name));
    panel->set_rect(rect);
    panel->style() = style;
    panel->set_mouse_filter(MouseFilter::Ignore);
    return panel;
}

// Returning the base type keeps Group out of the header, so callers need not include its
// definition.
Control* add_group(Node& parent, std::string name, Rect2 rect) {
    auto* group = parent.make_child<Group>(std::move(name));
    group->set_rect(rect);
    return group;
}

}  // namespace gleam
