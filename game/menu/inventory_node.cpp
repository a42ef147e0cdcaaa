/*
 * Fills the all-items panel with one framed row per inventory entry inside a scrolling list. The
 * constructor builds the empty list once; refill then replaces its rows from the player's record
 * whenever the caller wants the panel brought up to date.
 */
#include "game/menu/inventory_node.h"

#include "engine/ui/box_container.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/core/list_rows.h"
#include "game/core/storage_rules.h"
#include "game/data/player_data.h"
#include "game/menu/menu_layout.h"
#include "game/menu/menu_panel_frame.h"

namespace gleam {

namespace {

// Twice the storage frame's size, so its pixels stay square.
constexpr Vec2 kRowSize{1000.0, 320.0};
constexpr double kListTop = 88.0;

// A picture frame that lets drags through to the list and shows one centred line.
class AllItemsRow : public TextureRect {
  public:
    // The custom minimum size keeps the row at its full size inside the VBoxContainer, which lays
    // out its children itself.
    AllItemsRow(std::string node_name, const ItemRecord& item) : TextureRect(std::move(node_name)) {
        set_size(kRowSize);
        set_custom_minimum_size(kRowSize);
        set_stretch(Stretch::Scale);
        set_mouse_filter(MouseFilter::Pass);
        auto* text = make_child<RichTextLabel>("ItemLabel");
        text->set_rect({{0.0, 0.0}, kRowSize});
        text->set_font_size(46);
        text->set_text(all_items_row_text(item_kind(item), item_name(item), item_quantity(item)));
    }

  protected:
    // The frame picture comes from the world, so it is fetched on entering the tree instead of in
    // the constructor.
    void _enter_tree() override { set_texture(world().image("STORAGE_FRAME_LONG")); }
};

}  // namespace

InventoryNode::InventoryNode() : Panel("InventoryNode") {
    dress_as_menu_panel(*this, menu_layout::kUpperArea, "All Items");
    auto* scroll = make_child<ScrollContainer>("InventoryScroll");
    // Centres the list across the panel and leaves 88 above it for the heading and 24 below.
    scroll->set_rect(
        {{(size().x - kRowSize.x) / 2.0, kListTop}, {kRowSize.x, size().y - kListTop - 24.0}});
    list_ = scroll->make_child<VBoxContainer>("InventoryListContainer");
    list_->set_size({kRowSize.x, 0.0});
    list_->set_separation(8.0);
    hide();
}

// Old rows go first, so repeated calls don't pile up duplicates; an empty inventory leaves an
// empty list.
void InventoryNode::refill(const PlayerData& record) {
    clear_rows(*list_);
    for (const auto& [key, item] : record.inventory) {
        list_->make_child<AllItemsRow>(row_node_name(item_name(item)), item);
    }
}

}  // namespace gleam
