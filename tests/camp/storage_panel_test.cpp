/*
 * Here the inventory panel is opened over a running camp and checked for its contents, its hints
 * and the ways it closes. Opening it from the tapper's inventory button puts it on the root's top
 * UI layer, disables the shops button and shows covers over other buttons; closing has to undo all
 * of that. Both ways take a fade, so tests run half a second before they rely on the finished
 * state. Touches go through a real router, which lets the tests tell a touch that closes the panel
 * from a tap on the camp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/text_cache.h"
#include "engine/ui/box_container.h"
#include "engine/ui/gui_router.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/texture_button.h"
#include "game/camp/all_storage_component.h"
#include "game/core/notification_panel.h"
#include "game/core/services.h"
#include "game/core/utils.h"
#include "tests/camp/camp_fixture.h"

namespace gleam::testing {
namespace {

class StoragePanelTest : public CampFixture {
  protected:
    void SetUp() override {
        // The base sets up first and is torn down last, so the router is attached and detached
        // while the fixture's tree is in place.
        CampFixture::SetUp();
        h_.tree().set_input_router(&router_);
    }
    void TearDown() override {
        h_.tree().set_input_router(nullptr);
        CampFixture::TearDown();
    }
    void click(Vec2 at) {
        h_.tree().push_input(InputEvent::mouse_button(at, true));
        h_.tree().push_input(InputEvent::mouse_button(at, false));
        h_.step();
    }
    // Looked up afresh on each call, since the panel comes and goes; null means that it has
    // closed.
    AllStorageComponent* panel() const {
        return root_->UI_TOP_LAYER->find_as<AllStorageComponent>("AllStorageComponent");
    }
    TextureButton* button(const char* name) const { return tapper_->find_as<TextureButton>(name); }
    // Needs an open panel and a kind that has a column, since the list is used without a null
    // check. The texts keep the order of the rows.
    std::vector<std::string> rows(std::string_view kind) const {
        std::vector<std::string> out;
        for (Node* row : panel()->list(kind)->children()) {
            out.push_back(row->find_as<RichTextLabel>("ItemLabel")->text());
        }
        return out;
    }
    // True only if all three covers are visible; one hidden cover is enough for false.
    bool covers_shown() const {
        for (const char* c :
             {"CmDisabledButton", "HomeDisabledButton", "ExpeditionDisabledButton"}) {
            if (!tapper_->find_as<CanvasItem>(c)->is_visible()) {
                return false;
            }
        }
        return true;
    }
    void expect_camp_restored() {
        EXPECT_EQ(panel(), nullptr);
        EXPECT_FALSE(button("InventoryButton")->is_disabled());
        EXPECT_EQ(button("InventoryButton")->texture_normal(), art_.get("CHEST_BUTTON_DEFAULT"));
        EXPECT_FALSE(button("ShopsButton")->is_disabled());
        EXPECT_FALSE(covers_shown());
    }

    // The router is built on the text cache, so the cache has to be declared first; it is then
    // also destroyed last.
    TextCache text_{h_.world().fonts()};
    GuiRouter router_{text_};
};

TEST_F(StoragePanelTest, FourColumnsOfTheInventoryWithoutPotions) {
    start_camp([](PlayerData& r) {
        r.add_ingredient_to_inventory("Heart Leaf", 3, "Ingredient");
        r.add_potion_to_inventory("Health Potion", 1, 2, "Potion");
        r.add_gleamore_to_inventory("Gleamore Shard", "Small", 4, "Gleamore");
        r.add_building_material_to_inventory("Wood", 7, "Building Material");
        r.add_key_item_to_inventory("Ancient Key", 1, "Key Item");
        r.add_key_item_to_inventory("Fuzzlet", 1, "Key Item");
    });
    tapper_->_on_inventory_button_pressed();
    h_.step();
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(button("ShopsButton")->is_disabled());
    EXPECT_TRUE(covers_shown());
    EXPECT_EQ(button("InventoryButton")->texture_normal(), art_.get("X_30_BUTTON_LONG_DEFAULT"));
    // Builds the markup expected for a row: the item's picture, then its quantity. The item's name
    // does not appear, so the pictures tell the items apart.
    auto row = [](const char* picture, int qty) {
        return "[center][img=96]" + std::string(picture) + "[/img] x " + std::to_string(qty) +
               "[/center]";
    };
    EXPECT_EQ(rows("Ingredient"), (std::vector<std::string>{row("HEART_LEAF_ICON", 3)}));
    EXPECT_EQ(rows("Gleamore"), (std::vector<std::string>{row("GLEAMORE_SHARD_ICON", 4)}));
    EXPECT_EQ(rows("Building Material"), (std::vector<std::string>{row("WOOD_ICON", 7)}));
    // Both key items have a quantity of 1, so the pictures alone show that they stay in the order
    // they were added.
    EXPECT_EQ(rows("Key Item"),
              (std::vector<std::string>{row("KEY_ITEM_ICON_0", 1), row("FUZZLET_ICON", 1)}));
    // The record does hold potions, but the panel has no list for them at all, not an empty one.
    EXPECT_EQ(panel()->list("Potion"), nullptr);
}

TEST_F(StoragePanelTest, EmptyInventoryShowsFourEmptyLists) {
    start_camp();
    tapper_->_on_inventory_button_pressed();
    h_.step();
    for (const char* kind : {"Ingredient", "Gleamore", "Building Material", "Key Item"}) {
        EXPECT_TRUE(rows(kind).empty()) << kind;
    }
}

TEST_F(StoragePanelTest, InfoButtonsSayWhereEachKindIsFound) {
    start_camp();
    tapper_->_on_inventory_button_pressed();
    h_.run_for(0.5);
    // A reference to the live queue, so back() is the toast that the latest press added.
    std::deque<NotificationEntry>& toasts = utils_of(h_.root()).notifications;
    std::vector<std::string> said;
    for (const char* column :
         {"IngredientsPanel", "GleamorePanel", "BuildingMaterialPanel", "KeyItemsPanel"}) {
        auto* info = panel()->find_as<TextureButton>(
            std::string("StoragePanel/AllStorageScrollContainer/HorizontalContainer/") + column +
            "/InfoButton");
        ASSERT_NE(info, nullptr) << column;
        // The signal is emitted directly, which tests the button's handler without depending on
        // where the column is scrolled.
        info->pressed.emit();
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back().qty, 0);
        said.push_back(toasts.back().name);
    }
    EXPECT_EQ(said, (std::vector<std::string>{
                        "Find from expedition's loot", "Find in expn's or challenge mode",
                        "Find in expn's or challenge mode", "Find from expedition's bosses"}));
}

// A burst of toasts, as a payout gives, while the panel is open: none covers its title or the
// columns' headings with their info buttons.
TEST_F(StoragePanelTest, ToastsStayClearOfTheOpenPanelsHeader) {
    start_camp();
    tapper_->_on_inventory_button_pressed();
    h_.run_for(0.5);
    auto* heading = panel()->find_as<Control>(
        "StoragePanel/AllStorageScrollContainer/HorizontalContainer/IngredientsPanel/InfoButton");
    ASSERT_NE(heading, nullptr);
    Rect2 frame = panel()->find_as<Control>("StoragePanel")->global_rect();
    const double header_top = frame.position.y;
    // The header reaches from the top of the frame to the lower edge of the info button in the
    // first column.
    const double header_bottom = heading->global_rect().position.y + heading->size().y;
    // Eight toasts are requested before the next frame, so they have to find room at the same
    // time.
    for (int i = 0; i < 8; ++i) {
        utils_of(h_.root()).spawn_notification("Heart Leaf", i + 1);
    }
    int seen = 0;
    for (int frame_no = 0; frame_no < 60 * 4; ++frame_no) {
        h_.step();
        for (Node* n : root_->UI_TOP_LAYER->children()) {
            auto* toast = dynamic_cast<NotificationPanel*>(n);
            // A toast waiting for deletion is still a child of the layer but no longer counts.
            if (!toast || toast->is_queued_for_deletion()) {
                continue;
            }
            ++seen;
            Rect2 r = toast->global_rect();
            // A toast may touch the header's edges but not reach into it: it ends above the top or
            // starts below the bottom.
            EXPECT_TRUE(r.position.y + r.size.y <= header_top || r.position.y >= header_bottom)
                << toast->string << " at " << r.position.y;
        }
    }
    // Counts toasts per frame, so one toast adds many; zero would mean that no position was
    // checked.
    EXPECT_GT(seen, 0);
}

TEST_F(StoragePanelTest, ATouchOutsideClosesItOnceAndIsNoTap) {
    start_camp();
    tapper_->_on_inventory_button_pressed();
    h_.run_for(0.5);
    EXPECT_FALSE(button("InventoryButton")->is_disabled());
    click({540.0, 1800.0});
    // The first touch only starts the closing; the panel still exists while it fades out.
    EXPECT_TRUE(panel()->closing());
    click({540.0, 160.0});  // a second touch during the fade-out
    h_.run_for(0.5);
    EXPECT_EQ(root_->player_data.total_camp_tap_count, 0);
    expect_camp_restored();
    // With the panel gone, the same kind of touch is a camp tap again, which shows that the zero
    // above was due to the panel.
    click({540.0, 900.0});
    EXPECT_EQ(root_->player_data.total_camp_tap_count, 1);
}

TEST_F(StoragePanelTest, ItsButtonClosesItAgain) {
    start_camp();
    click(button("InventoryButton")->global_rect().center());
    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(button("InventoryButton")->is_disabled()) << "held while it fades in";
    // The button is disabled during the fade-in, so the closing press has to wait until it has
    // finished.
    h_.run_for(0.5);
    click(button("InventoryButton")->global_rect().center());
    h_.run_for(0.5);
    expect_camp_restored();
    EXPECT_EQ(root_->player_data.total_camp_tap_count, 0);
}

TEST(StorageOutsideAreaTest, RectanglesAroundTheHolesCoverEverythingElse) {
    std::vector<Rect2> parts =
        rects_outside({{0, 0}, {100, 100}}, {{{20, 20}, {60, 40}}, {{30, 70}, {10, 10}}});
    double area = 0.0;
    for (const Rect2& r : parts) {
        area += r.size.x * r.size.y;
        // The centres of the two holes: (50, 40) in the first and (35, 75) in the second.
        for (Vec2 inside : {Vec2{50, 40}, Vec2{35, 75}}) {
            EXPECT_FALSE(r.contains(inside));
        }
    }
    // 10000 - 2400 - 100 = 7500. The sum goes beyond the two points: a gap makes it smaller, and
    // parts that overlap make it larger.
    EXPECT_DOUBLE_EQ(area, 100.0 * 100.0 - 60.0 * 40.0 - 10.0 * 10.0);
}

}  // namespace
}  // namespace gleam::testing
