/*
 * A button of fixed size that shows one potion's name and quantity; the text is set once, so a new
 * quantity needs a new row.
 */
#include "game/menu/potion_row.h"

#include "engine/ui/rich_text_label.h"
#include "game/art/picture_button.h"
#include "game/core/storage_rules.h"

namespace gleam {

PotionRow::PotionRow(std::string node_name, const std::string& object_name, int64_t quantity)
    : TextureButton(std::move(node_name)) {
    set_size(kSize);
    set_custom_minimum_size(kSize);
    // The row keeps kSize whatever the size of its picture.
    set_ignore_texture_size(true);
    // Drags over the rows scroll the column.
    set_mouse_filter(MouseFilter::Pass);
    label_ = make_child<RichTextLabel>("PotionLabel");
    label_->set_rect({{0.0, 0.0}, kSize});
    label_->set_font_size(44);
    label_->set_text(potion_row_text(object_name, quantity));
}

void PotionRow::_enter_tree() {
    // The pictures are put on at tree entry, not in the constructor.
    wear_looks(*this, "POTION_BUTTON");
}

}  // namespace gleam
