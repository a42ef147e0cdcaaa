#include "game/shops/stocking_page.h"

#include <string>

#include "engine/canvas/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/world.h"
#include "game/shops/shop_layout.h"

namespace gleam {

StockingPage::StockingPage(NPCS npc)
    : Control(std::string(shopkeeper_title(npc)) + "Panel"), npc_(npc) {
    set_size(shop_layout::kPageArea.size);
    set_mouse_filter(MouseFilter::Ignore);
    auto* panel = make_child<Panel>("panel");
    panel->set_rect({{0.0, 0.0}, shop_layout::kPageArea.size});
    panel->style() = shop_layout::row_style();
    panel->set_mouse_filter(MouseFilter::Ignore);
    portrait_ = panel->make_child<Sprite2D>("Portrait");
    portrait_->set_position({shop_layout::kPageArea.size.x / 2.0, 330.0});
    portrait_->set_scale({8.0, 8.0});
    auto* note = panel->make_child<Label>("StockingLabel",
                                          "The shelves are still being stocked. Come back soon!");
    note->set_rect({{80.0, 540.0}, {840.0, 160.0}});
    note->set_font_size(44);
    note->set_autowrap(true);
    note->set_align(HAlign::Center);
    note->set_mouse_filter(MouseFilter::Ignore);
}

void StockingPage::_enter_tree() {
    portrait_->set_texture(world().image(shopkeeper_portrait(npc_)));
    portrait_->set_frames(kPortraitFrames, 1);
}

}  // namespace gleam
