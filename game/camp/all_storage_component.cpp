/*
 * Shows the player's inventory as four columns on a canvas-sized group and handles its opening,
 * closing and info buttons. setup comes before the node enters the tree, because _enter_tree uses
 * what it stored to build the touch area and the columns, start the fade-in and fill the lists. An
 * outside touch or Escape runs the owner's callback and then disappear, which fades the panel out
 * and frees it. Both fades share tween_, and closing_ lets only the first close request through.
 */
#include "game/camp/all_storage_component.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/tween.h"
#include "engine/ui/base_button.h"
#include "engine/ui/box_container.h"
#include "engine/ui/builders.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/rich_text_label.h"
#include "engine/ui/scroll_container.h"
#include "engine/ui/texture_button.h"
#include "engine/ui/texture_rect.h"
#include "engine/world/world.h"
#include "game/art/palette.h"
#include "game/core/list_rows.h"
#include "game/core/services.h"
#include "game/core/sfx_manager.h"
#include "game/core/storage_rules.h"
#include "game/core/utils.h"
#include "game/data/player_data.h"

namespace gleam {
namespace {

constexpr double kPadding = 20.0;
constexpr double kTitleHeight = 84.0;
constexpr double kColumnGap = 12.0;
constexpr double kHeaderHeight = 140.0;
constexpr Vec2 kInfoSize{66.0, 72.0};  // half the button face, so its pixels stay square
constexpr double kRowHeight = 124.0;
constexpr int kRowIconSize = 96;

constexpr const char* kLootToast = "Find from expedition's loot";
constexpr const char* kBossToast = "Find from expedition's bosses";
constexpr const char* kFindToast = "Find in expn's or challenge mode";

// panel and list become node names, and the info button handlers look their button up by the panel
// name, so renaming a panel means changing its handler's path too. kind selects the inventory
// items the column shows.
struct ColumnLook {
    const char* panel;
    const char* list;
    std::string_view kind;
    const char* title;
};

// The order the columns stand in, left to right.
constexpr std::array<ColumnLook, 4> kColumns{{
    {"IngredientsPanel", "IngredientsListContainer", kIngredientKind, "Ingredients"},
    {"GleamorePanel", "GleamoreListContainer", kGleamoreKind, "Ore"},
    {"BuildingMaterialPanel", "BuildingMaterialListContainer", kBuildingMaterialKind, "Material"},
    {"KeyItemsPanel", "KeyItemsListContainer", kKeyItemKind, "Key Items"},
}};

// One part of the area around the panel: a press on it closes the panel.
class OutsideTouchShape : public Control {
  public:
    OutsideTouchShape(std::string name, std::function<void(const InputEvent&)> on_press)
        : Control(std::move(name)), on_press_(std::move(on_press)) {}
    // Only a press of type MouseButton closes the panel, but the return value is true for every
    // event that arrives here.
    bool gui_input(const InputEvent& event, Vec2 /*local*/) override {
        if (event.is_press() && event.type == InputType::MouseButton) {
            on_press_(event);
        }
        return true;
    }

  private:
    std::function<void(const InputEvent&)> on_press_;
};

// A row only shows: the item's icon and quantity. Drags pass through to the list.
class StorageRow : public Control {
  public:
    StorageRow(std::string name, const ItemRecord& item, double width) : Control(std::move(name)) {
        Vec2 size{width, kRowHeight};
        set_size(size);
        set_custom_minimum_size(size);
        set_mouse_filter(MouseFilter::Pass);
        auto* frame = make_child<ColorRect>("Frame", pal::with_alpha(pal::UI_PANEL_DARK, 0.55f));
        // Inset by 4 on every side, so a row 124 high has a frame 116 high; with the list's
        // separation of 4, neighbouring frames stand 12 apart.
        frame->set_rect({{4.0, 4.0}, size - Vec2{8.0, 8.0}});
        auto* text = make_child<RichTextLabel>("ItemLabel");
        text->set_rect({{0.0, 0.0}, size});
        text->set_font_size(40);
        // A large quantity shrinks the row's line rather than wrap it out of the row.
        text->set_shrink_to_fit(true);
        text->set_text("[center][img=" + std::to_string(kRowIconSize) + "]" +
                       std::string(item_icon_picture(item_kind(item), item_name(item))) +
                       "[/img] x " + std::to_string(item_quantity(item)) + "[/center]");
    }
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 10 and one starting there fail the test, and rects_outside keeps such a part whole.
bool overlaps(const Rect2& a, const Rect2& b) {
    return a.position.x < b.position.x + b.size.x && b.position.x < a.position.x + a.size.x &&
           a.position.y < b.position.y + b.size.y && b.position.y < a.position.y + a.size.y;
}

}  // namespace

// Cuts the holes out one after another, each from all the parts left by the holes before it. A cut
// part gives up to four strips that do not overlap: above and below at full width, left and right
// only as high as the hole. For an area of 100 x 100 and a hole of 50 x 40 at (20, 30), these are
// 100 x 30 at the top, 100 x 30 at y = 70, 20 x 40 on the left and 30 x 40 at x = 70.
std::vector<Rect2> rects_outside(Rect2 area, const std::vector<Rect2>& holes) {
    std::vector<Rect2> parts{area};
    for (const Rect2& hole : holes) {
        std::vector<Rect2> next;
        for (const Rect2& r : parts) {
            if (!overlaps(r, hole)) {
                next.push_back(r);
                continue;
            }
            double left = r.position.x, right = r.position.x + r.size.x;
            double top = r.position.y, bottom = r.position.y + r.size.y;
            // The hole is first clipped to the part, so a hole that sticks out past an edge leaves
            // no strip on that side and no strip gets a negative size.
            double h_left = std::max(left, hole.position.x);
            double h_right = std::min(right, hole.position.x + hole.size.x);
            double h_top = std::max(top, hole.position.y);
            double h_bottom = std::min(bottom, hole.position.y + hole.size.y);
            // A part that lies wholly inside the hole passes none of the four tests and so
            // disappears.
            if (h_top > top) {
                next.push_back({{left, top}, {right - left, h_top - top}});
            }
            if (bottom > h_bottom) {
                next.push_back({{left, h_bottom}, {right - left, bottom - h_bottom}});
            }
            if (h_left > left) {
                next.push_back({{left, h_top}, {h_left - left, h_bottom - h_top}});
            }
            if (right > h_right) {
                next.push_back({{h_right, h_top}, {right - h_right, h_bottom - h_top}});
            }
        }
        parts = std::move(next);
    }
    return parts;
}

AllStorageComponent::AllStorageComponent() : Group("AllStorageComponent") {
    // build_outside_area takes its area from this size, so it has to be set before the node enters
    // the tree.
    set_rect({{0.0, 0.0}, {kCanvasWidth, kCanvasHeight}});
}

void AllStorageComponent::setup(PlayerData* pd, BaseButton* btn, std::function<void()> close_call) {
    player_data_ = pd;
    parentButton_ = btn;
    // The raw pointer cannot tell whether the button still exists. This weak reference can, and it
    // is checked before each later use of the button.
    button_life_ = btn ? btn->life() : std::weak_ptr<void>{};
    close_callable_ = std::move(close_call);
    // Escape closes the panel as a press around it does.
    set_escape_action([this] { _on_outside_touch(InputEvent{}); });
}

void AllStorageComponent::_enter_tree() {
    // outside_area_ is set on the first entry, so entering the tree again neither builds the
    // children twice nor repeats the fade-in.
    if (outside_area_) {
        return;
    }
    build_outside_area();
    build_columns();
    // The limit is the line where the lists begin, under the titles and info buttons: with this
    // node's origin at 0 it is 222 + 84 + 140 = 446.
    utils_of(*this).keep_toasts_below(
        *this, global_transform().origin.y + kPanelArea.position.y + kTitleHeight + kHeaderHeight);
    set_alpha(0.0);
    toggleButtonEnabled(true);
    tween_ = create_tween();
    tween_
        ->tween_property<double>([this] { return alpha(); }, [this](double a) { set_alpha(a); },
                                 1.0, kFadeTime)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    // Gives the owner's button back after the fade-in, unless a close has begun; then the callback
    // in disappear decides the button's state.
    tween_->tween_callback([this] {
        if (!closing_) {
            toggleButtonEnabled(false);
        }
    });
    // The tree drops a finished tween.
    tween_->finished.connect(this, [this] { tween_ = nullptr; });
    // Has to follow build_columns, since it walks columns_, which is empty until then.
    update_storage();
}

void AllStorageComponent::build_outside_area() {
    outside_area_ = add_group(*this, "OutsideTouchArea", {{0.0, 0.0}, size()});
    std::vector<Rect2> holes{kPanelArea};
    // The owner's button is cut out as well, so no shape covers it and it can still be pressed to
    // close the panel. Its rectangle is read once, here, so the gap does not follow a button that
    // moves later.
    if (parentButton_ && !button_life_.expired()) {
        holes.push_back(parentButton_->global_rect());
    }
    int i = 0;
    for (const Rect2& r : rects_outside({{0.0, 0.0}, size()}, holes)) {
        auto* shape = outside_area_->make_child<OutsideTouchShape>(
            "CollisionShape" + std::to_string(i++),
            [this](const InputEvent& e) { _on_outside_touch(e); });
        shape->set_rect(r);
    }
}

void AllStorageComponent::build_columns() {
    auto* frame = make_child<Panel>("StoragePanel");
    frame->set_rect(kPanelArea);
    frame->style().fill = pal::with_alpha(pal::UI_PANEL, 0.96f);
    frame->style().border = pal::GOLD_DARK;
    frame->style().highlight = pal::with_alpha(pal::GOLD_LIGHT, 0.3f);
    frame->style().border_width = 6.0;
    auto* title = frame->make_child<Label>("TitleLabel", "Storage");
    title->set_rect({{0.0, 12.0}, {kPanelArea.size.x, 64.0}});
    title->set_font_size(48);
    title->set_bold(true);
    title->set_color(pal::GOLD_LIGHT);
    title->set_align(HAlign::Center);

    // With the present sizes this is 1020 - 40 = 980 wide and 1060 - 84 - 20 = 956 high.
    const Vec2 inner{kPanelArea.size.x - 2.0 * kPadding,
                     kPanelArea.size.y - kTitleHeight - kPadding};
    auto* all = add_group(*frame, "AllStorageScrollContainer", {{kPadding, kTitleHeight}, inner});
    auto* across = all->make_child<HBoxContainer>("HorizontalContainer");
    across->set_rect({{0.0, 0.0}, inner});
    across->set_separation(kColumnGap);
    // Four columns have three gaps between them: (980 - 3 * 12) / 4 = 236 for each column.
    const double width = (inner.x - kColumnGap * (kColumns.size() - 1)) / kColumns.size();

    using Handler = void (AllStorageComponent::*)();
    // Paired with kColumns by index, so the two arrays must keep the same order; otherwise an info
    // button would play the sound and show the toast of another column.
    constexpr std::array<Handler, 4> handlers{
        &AllStorageComponent::_on_info_button_pressed,
        &AllStorageComponent::_on_info_Gleamore_button_pressed,
        &AllStorageComponent::_on_info_buildingMaterial_button_pressed,
        &AllStorageComponent::_on_info_keyItems_button_pressed,
    };
    for (size_t i = 0; i < kColumns.size(); ++i) {
        const ColumnLook& look = kColumns[i];
        auto* column = across->make_child<Panel>(look.panel);
        column->set_custom_minimum_size({width, inner.y});
        column->style().fill = pal::with_alpha(pal::UI_PANEL_DARK, 0.6f);
        column->style().border = pal::UI_PANEL_LIGHT;
        column->style().border_width = 3.0;
        column->set_mouse_filter(MouseFilter::Stop);
        auto* heading = column->make_child<Label>("TitleLabel", look.title);
        heading->set_rect({{0.0, 8.0}, {width, 44.0}});
        heading->set_align(HAlign::Center);
        heading->set_font_size(30);
        heading->set_bold(true);
        auto* info =
            column->make_child<TextureButton>("InfoButton", world().image("HELP_BUTTON_DEFAULT"));
        info->set_texture_pressed(world().image("HELP_BUTTON_PRESSED"));
        info->set_ignore_texture_size(true);
        info->set_rect({{(width - kInfoSize.x) / 2.0, 56.0}, kInfoSize});
        // The lambda keeps its own copy of the member pointer, because the handlers array is gone
        // once this function returns.
        Handler handler = handlers[i];
        info->pressed.connect(this, [this, handler] { (this->*handler)(); });
        auto* scroll = column->make_child<ScrollContainer>("Scroll");
        // The list area takes what the header leaves, less 6 at the bottom to stay clear of the
        // border: 956 - 140 - 6 = 810.
        scroll->set_rect({{0.0, kHeaderHeight}, {width, inner.y - kHeaderHeight - 6.0}});
        auto* list = scroll->make_child<VBoxContainer>(look.list);
        // update_storage reads this width back to size its rows, so it must be set before the
        // lists are filled.
        list->set_size({width, 0.0});
        list->set_separation(4.0);
        columns_.push_back({look.kind, list});
    }
}

// Returns null for a kind that has no column, and for every kind before the panel has entered the
// tree.
VBoxContainer* AllStorageComponent::list(std::string_view kind) const {
    for (const Column& c : columns_) {
        if (c.kind == kind) {
            return c.list;
        }
    }
    return nullptr;
}

// Rebuilds every list from nothing, going through the whole inventory once per column. Rows turn
// the quantity into text when they are made and keep no link to the item, so a change in the
// inventory shows only after another call. Items of other kinds get no row, and without player
// data the lists are just emptied.
void AllStorageComponent::update_storage() {
    for (const Column& column : columns_) {
        clear_rows(*column.list);
        if (!player_data_) {
            continue;
        }
        const double width = column.list->size().x;
        for (const auto& [key, item] : player_data_->inventory) {
            if (item_kind(item) == column.kind) {
                column.list->make_child<StorageRow>(row_node_name(item_name(item)), item, width);
            }
        }
    }
}

// The argument is the disabled state, not the enabled one: true blocks the button. Does nothing if
// there is no button or it has already been destroyed.
void AllStorageComponent::toggleButtonEnabled(bool disable) {
    if (parentButton_ && !button_life_.expired()) {
        parentButton_->set_disabled(disable);
    }
}

void AllStorageComponent::disappear(bool disappear) {
    if (closing_) {
        return;
    }
    closing_ = true;
    // The fade-in may already have enabled the button, so it is blocked again until the fade-out
    // is over.
    toggleButtonEnabled(true);
    if (tween_) {
        // A fade-in still running would go on raising alpha against the fade-out, so it is stopped
        // first.
        tween_->kill();
    }
    tween_ = create_tween();
    tween_->finished.connect(this, [this] { tween_ = nullptr; });
    tween_
        ->tween_property<double>([this] { return alpha(); }, [this](double a) { set_alpha(a); },
                                 0.0, kFadeTime)
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    // Freeing waits for the end of the fade, and the button gets its final state before that,
    // while this node still exists.
    tween_->tween_callback([this, disappear] {
        toggleButtonEnabled(disappear);
        queue_free();
    });
}

void AllStorageComponent::_on_outside_touch(const InputEvent& /*event*/) {
    if (closing_) {
        return;
    }
    // The shapes stop taking touches at once, though the panel stays in the tree until its fade
    // ends. This needs outside_area_, so the method may only run after the panel has entered the
    // tree.
    for (Node* shape : outside_area_->children()) {
        if (auto* c = dynamic_cast<Control*>(shape)) {
            c->set_mouse_filter(MouseFilter::Ignore);
        }
    }
    // Runs while closing_ is still false, so the owner may call disappear from the callback; its
    // choice for the button then stands, and the call below returns at once.
    if (close_callable_) {
        close_callable_();
    }
    disappear(false);
}

void AllStorageComponent::info(BaseButton* button, const char* toast) {
    sfx_of(*this).play_button_pressed(button);
    utils_of(*this).spawn_notification(toast, 0);
}

void AllStorageComponent::_on_info_button_pressed() {
    // The path repeats the node names given in build_columns, so a renamed or moved node there
    // must be changed here and in the other three handlers.
    info(find_as<BaseButton>("StoragePanel/AllStorageScrollContainer/HorizontalContainer/"
                             "IngredientsPanel/InfoButton"),
         kLootToast);
}

void AllStorageComponent::_on_info_keyItems_button_pressed() {
    info(find_as<BaseButton>(
             "StoragePanel/AllStorageScrollContainer/HorizontalContainer/KeyItemsPanel/InfoButton"),
         kBossToast);
}

// Ore and building material share kFindToast, so editing that text changes both columns.
void AllStorageComponent::_on_info_Gleamore_button_pressed() {
    info(find_as<BaseButton>(
             "StoragePanel/AllStorageScrollContainer/HorizontalContainer/GleamorePanel/InfoButton"),
         kFindToast);
}

void AllStorageComponent::_on_info_buildingMaterial_button_pressed() {
    info(find_as<BaseButton>("StoragePanel/AllStorageScrollContainer/HorizontalContainer/"
                             "BuildingMaterialPanel/InfoButton"),
         kFindToast);
}

}  // namespace gleam
