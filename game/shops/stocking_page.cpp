/*
 * Builds a placeholder page for a shopkeeper, with the portrait above a note that the shelves are
 * still being stocked.
 */
#include "game/shops/stocking_page.h"

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/shops/shop_layout.h"
#include "game/shops/shopkeeper_portrait.h"

namespace gleam {

// The title is a string_view, which has no `+`, so it becomes a string first; the wizard's page is
// named "WizardPanel".
StockingPage::StockingPage(NPCS npc) : Control(std::string(shopkeeper_title(npc)) + "Panel") {
    set_size(shop_layout::kPageArea.size);
    set_mouse_filter(MouseFilter::Ignore);
    auto* panel = make_child<Panel>("panel");
    panel->set_rect({{0.0, 0.0}, shop_layout::kPageArea.size});
    panel->style() = shop_layout::row_style();
    panel->set_mouse_filter(MouseFilter::Ignore);
    auto* portrait = panel->add_child(std::make_unique<ShopkeeperPortrait>("Portrait"));
    portrait->show_shopkeeper(npc);
    portrait->set_position({shop_layout::kPageArea.size.x / 2.0, 330.0});
    // A 32-pixel frame at scale 8 is 256 high; centred on 330 it spans 202 to 458, clear of the
    // note at 540.
    portrait->set_scale({8.0, 8.0});
    auto* note = panel->make_child<Label>("StockingLabel",
                                          "The shelves are still being stocked. Come back soon!");
    note->set_rect({{80.0, 540.0}, {840.0, 160.0}});
    note->set_font_size(44);
    note->set_autowrap(true);
    note->set_align(HAlign::Center);
    note->set_mouse_filter(MouseFilter::Ignore);
}

}  // namespace gleam
