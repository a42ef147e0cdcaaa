#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_rect.h"

namespace gleam {

// How a text is set. The defaults are a bare Label's, so a field left out changes nothing.
struct TextLook {
    int size = FontStyle{}.size;
    Color color{};
    HAlign align = HAlign::Left;
    VAlign v_align = VAlign::Center;
    bool bold = false;
};

// The builders below place what only shows something: presses go through it to what lies
// behind or beneath, so a caption or a picture never swallows a tap meant for the scene.

// A text at `rect` in the parent's units.
Label* add_label(Node& parent, std::string name, std::string text, Rect2 rect,
                 const TextLook& look = {});
// A tagged text (colours, sizes, inline pictures) at `rect`, centred top to bottom.
RichTextLabel* add_rich_text(Node& parent, std::string name, Rect2 rect,
                             int size = FontStyle{}.size, std::string text = {});
// A picture kept whole and centred in `rect`.
TextureRect* add_picture(Node& parent, std::string name, Rect2 rect, ImageRef texture = nullptr,
                         Stretch stretch = Stretch::KeepAspectCentered);
// A box drawn behind other controls.
Panel* add_backdrop(Node& parent, std::string name, Rect2 rect, const BoxStyle& style);
// A plain rectangle that only places and groups its children.
Control* add_group(Node& parent, std::string name, Rect2 rect);

}  // namespace gleam
