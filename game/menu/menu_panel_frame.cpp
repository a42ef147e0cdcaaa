/*
 * Gives a panel the gold-edged fill and centred title that main menu panels share; a second call
 * on the same panel would add a second title.
 */
#include "game/menu/menu_panel_frame.h"

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/art/palette.h"

namespace gleam {

void dress_as_menu_panel(Panel& panel, Rect2 area, const std::string& title) {
    panel.set_rect(area);
    panel.style().fill = pal::with_alpha(pal::UI_PANEL, 0.95f);
    panel.style().border = pal::GOLD_DARK;
    panel.style().highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.3f);
    panel.style().border_width = 6.0;
    auto* heading = panel.make_child<Label>("TitleLabel", title);
    // Measured inside the panel: the title ends at 12 + 64 = 76, so a panel's own content belongs
    // below that.
    heading->set_rect({{0.0, 12.0}, {area.size.x, 64.0}});
    heading->set_font_size(48);
    heading->set_bold(true);
    heading->set_color(pal::GOLD_LIGHT);
    heading->set_align(HAlign::Center);
}

}  // namespace gleam
