/*
 * Shows a shop that still has to be built and lets the player pay for it in wood and stone. setup
 * reads the owned amounts, and _ready passes them to setup_ui, which fills in the texts and
 * enables the button, so setup must run before the page enters the tree. A press goes to
 * successfully_unlocked, which builds through the shell and then hands over to the shop's own page
 * by the stored callback.
 */
#include "game/shops/shop_locked_panel.h"

#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/button.h"

#include "engine/world/world.h"
#include "game/core/item_names.h"
#include "game/core/master_node.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"
#include "game/shops/npc_dialogue.h"
#include "game/shops/shop_layout.h"
#include "game/shops/shop_panel.h"
#include "game/shops/shop_unlock_rules.h"

namespace gleam {
namespace {

constexpr Rect2 kPanel{{0.0, 0.0}, {1000.0, 1000.0}};
constexpr Rect2 kHeading{{0.0, 40.0}, {1000.0, 70.0}};
constexpr Rect2 kPlot{{372.0, 140.0}, {256.0, 256.0}};
constexpr Rect2 kDescription{{80.0, 450.0}, {840.0, 150.0}};
constexpr Rect2 kWood{{150.0, 630.0}, {330.0, 130.0}};
constexpr Rect2 kStone{{520.0, 630.0}, {330.0, 130.0}};
constexpr Rect2 kBuild{{300.0, 820.0}, {400.0, 120.0}};
constexpr Color kDimmed{1.0f, 1.0f, 1.0f, 0.75f};  // muted, still readable on the dark face
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Builds one icon and count box and returns the count label, not the box. The label starts right
// of the icon at 128 and is 140 narrower than the box, which leaves 12 free at the right edge.
Label* material_box(Panel& panel, const char* name, Rect2 at) {
    Panel* box = add_backdrop(panel, name, at, shop_layout::row_style());
    add_picture(*box, "Icon", {{14.0, 13.0}, {104.0, 104.0}});
    return add_label(*box, name, "", {{128.0, 0.0}, {at.size.x - 140.0, at.size.y}},
                     {.size = 52, .align = HAlign::Center, .bold = true});
}

}  // namespace

ShopLockedPanel::ShopLockedPanel() : Group("ShopLockedPanel") {
    set_size(kPanel.size);
    Panel* panel = add_backdrop(*this, "panel", kPanel, shop_layout::row_style());
    add_label(*panel, "HeadingLabel", "Not built yet", kHeading,
              {.size = 52, .color = pal::GOLD_LIGHT, .align = HAlign::Center, .bold = true});
    add_picture(*panel, "Plot", kPlot);
    description_ =
        add_label(*panel, "DescriptionLabel", "", kDescription, {.align = HAlign::Center});
    description_->set_autowrap(true);
    wood_ = material_box(*panel, "Wood", kWood);
    stone_ = material_box(*panel, "Stone", kStone);
    build_ = panel->make_child<Button>("Button");
    build_->set_rect(kBuild);
    build_->style() = shop_layout::price_button_style();
    build_label_ = add_label(*build_, "Label", "Build", {{0.0, 0.0}, kBuild.size},
                             {.size = 56, .align = HAlign::Center, .bold = true});
    build_->pressed.connect(this, [this] {
        sfx_of(*this).play_button_pressed(build_);
        successfully_unlocked();
    });
}

// root must not be null: its record is read here at once. The counts are a snapshot, so items
// gained later do not show until setup and setup_ui run again.
void ShopLockedPanel::setup(MasterNode* root, int64_t requirement, UpgradeShopPanel* shell,
                            NpcDialogue* dialogue, std::function<void()> callable,
                            int64_t shop_id) {
    master = root;
    player_data = &root->player_data;
    req = requirement;
    shell_ = shell;
    npcs = dialogue;
    custom_callable = std::move(callable);
    id = shop_id;
    owned_stone = player_data->check_item_quantity(std::string(item_names::stone));
    owned_wood = player_data->check_item_quantity(std::string(item_names::wood));
}

void ShopLockedPanel::_enter_tree() {
    // These paths follow the names given in the constructor and material_box; rename them
    // together.
    find_as<TextureRect>("panel/Plot")->set_texture(world().image("SHOP_PLOT"));
    find_as<TextureRect>("panel/Wood/Icon")->set_texture(world().image("WOOD_ICON"));
    find_as<TextureRect>("panel/Stone/Icon")->set_texture(world().image("STONE_ICON"));
}

void ShopLockedPanel::_ready() {
    setup_ui();
}

// Wood and stone are each compared with the same req. With req 50, 50 wood and 49 stone, the wood
// count is green, the stone count white, and the button stays disabled.
void ShopLockedPanel::setup_ui() {
    const Color normal = kWhite;
    stone_->set_text(std::to_string(owned_stone) + "/" + std::to_string(req));
    wood_->set_text(std::to_string(owned_wood) + "/" + std::to_string(req));
    stone_->set_color(owned_stone >= req ? Utils::green_color : normal);
    wood_->set_color(owned_wood >= req ? Utils::green_color : normal);
    bool enough = owned_stone >= req && owned_wood >= req;
    build_label_->set_modulate(enough ? kWhite : kDimmed);
    build_->set_disabled(!enough);
    const LockedShop* shop = locked_shop_numbered(id);
    // An id without a locked shop leaves the description empty.
    description_->set_text(shop ? std::string(shop->description) : std::string());
}

void ShopLockedPanel::successfully_unlocked() {
    const LockedShop* shop = locked_shop_numbered(id);
    // Without a known shop or a shell there is nothing to build or pay with, so the press ends
    // here.
    if (!shop || !shell_) {
        return;
    }
    // The counts on show may be older than the record; the build checks the record itself.
    if (shell_->purchase([shop](PlayerData& r) { return build_shop(r, *shop); })) {
        // A set result means the shop was not built: no thanks, page change or save follows.
        return;
    }
    if (npcs) {
        npcs->build_shop_appreciation();
    }
    if (custom_callable) {
        // Replaces this page in the shell while this method is still running. The save below still
        // reads shell_, which relies on the shell queueing the old page's release instead of
        // deleting it on the spot.
        custom_callable();
    }
    // Saved last, once the build is in the record.
    shell_->save_game();
}

}  // namespace gleam
