/*
 * Shows the potions of the inventory and of the backpack in two scrolling columns, with the
 * backpack's space below them. It moves nothing itself: a pressed row passes its item's name to
 * the request given in setup, and whoever handles that changes the record. The columns show the
 * change only when refill runs again, which rebuilds both from the record.
 */
#include "game/menu/potion_and_backpack_node.h"

#include "engine/ui/box_container.h"
#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_container.h"
#include "game/art/palette.h"
#include "game/core/list_rows.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/storage_rules.h"
#include "game/data/player_data.h"
#include "game/menu/menu_layout.h"
#include "game/menu/potion_row.h"

namespace gleam {

namespace {

constexpr double kColumnWidth = PotionRow::kSize.x;
constexpr double kTitleHeight = 56.0;
constexpr double kPotionListTop = 60.0;
// Three rows of 140 with two gaps of 8 take 436, so three whole potions show and a fourth has to
// be scrolled to.
constexpr double kListHeight = 440.0;
constexpr double kRowGap = 8.0;
constexpr Rect2 kSpaceRect{{16.0, 508.0}, {1048.0, 60.0}};

}  // namespace

PotionAndBackpackNode::PotionAndBackpackNode() : Group("PotionAndBackpackNode") {
    set_rect(menu_layout::kLowerArea);

    BoxStyle backdrop;
    backdrop.fill = pal::with_alpha(pal::UI_PANEL_DARK, 0.82f);
    backdrop.border = pal::OUTLINE;
    backdrop.border_width = 5.0;
    add_backdrop(*this, "StorageBackdrop", {{10.0, 0.0}, {size().x - 20.0, size().y}}, backdrop);

    // The two columns leave 1080 - 1000 = 80, shared equally by the left edge, the middle and the
    // right edge: about 26.7 each, which puts the columns at about 26.7 and 553.3.
    const double gap = (size().x - 2.0 * kColumnWidth) / 3.0;
    potion_list_ = add_column("Potions", "PotionScroll", "PotionListContainer", gap);
    backpack_list_ =
        add_column("Backpack", "BackpackScroll", "BackpackList", 2.0 * gap + kColumnWidth);

    available_space_label_ = make_child<Label>("AvailableSpaceLabel");
    available_space_label_->set_rect(kSpaceRect);
    available_space_label_->set_font_size(38);
    available_space_label_->set_align(HAlign::Center);
}

VBoxContainer* PotionAndBackpackNode::add_column(const std::string& title,
                                                 const std::string& scroll_name,
                                                 const std::string& list_name, double x) {
    auto* heading = make_child<Label>(title + "TitleLabel", title);
    heading->set_rect({{x, 4.0}, {kColumnWidth, kTitleHeight}});
    heading->set_font_size(40);
    heading->set_bold(true);
    heading->set_color(pal::GOLD_LIGHT);
    heading->set_align(HAlign::Center);

    auto* scroll = make_child<ScrollContainer>(scroll_name);
    scroll->set_rect({{x, kPotionListTop}, {kColumnWidth, kListHeight}});
    auto* list = scroll->make_child<VBoxContainer>(list_name);
    list->set_size({kColumnWidth, 0.0});
    list->set_separation(kRowGap);
    return list;
}

// Call this before refill: each row copies its request when it is made, so rows built earlier keep
// the old one, or only click if there was none.
void PotionAndBackpackNode::setup(MoveRequest send_to_backpack, MoveRequest send_to_inventory) {
    send_to_backpack_ = std::move(send_to_backpack);
    send_to_inventory_ = std::move(send_to_inventory);
}

void PotionAndBackpackNode::refill(const PlayerData& record) {
    // Fills one column from one storage. The request passed in decides the direction of the move,
    // so the same code serves both sides.
    const auto fill = [this](VBoxContainer* list, const ItemStorage& storage,
                             const MoveRequest& request) {
        clear_rows(*list);
        for (const auto& [key, item] : storage) {
            // Storages hold other kinds of items too; only potions get a row here.
            if (item_kind(item) != "Potion") {
                continue;
            }
            const std::string name = item_name(item);
            auto* row = list->make_child<PotionRow>(row_node_name(name), name, item_quantity(item));
            // The request and the name are captured by value because the press comes long after
            // this loop's variables are gone.
            row->pressed.connect(this, [this, request, name] {
                // The row is rebuilt by the move, so it only clicks.
                sfx_of(*this).play_button_pressed(nullptr);
                if (request) {
                    request(name);
                }
            });
        }
    };
    fill(potion_list_, record.inventory, send_to_backpack_);
    fill(backpack_list_, record.backpack, send_to_inventory_);
    available_space_label_->set_text(available_space_text(record));
}

}  // namespace gleam
