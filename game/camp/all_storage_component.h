#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/group.h"

namespace gleam {

class BaseButton;
class Tween;
class VBoxContainer;
struct PlayerData;

// The camp's storage panel: a read-only view of the inventory's ingredients, ore, building
// material and key items, one column each, with an info button per column saying where that
// kind is found. Potions are left to the main menu. It fades in over the camp and closes by the
// owner's button or by a touch anywhere else.
class AllStorageComponent : public Group {
  public:
    static constexpr double kFadeTime = 0.3;
    static constexpr Rect2 kPanelArea{{30.0, 222.0}, {1020.0, 1060.0}};

    AllStorageComponent();
    std::string_view type_name() const override { return "AllStorageComponent"; }

    // Before adding: the record, the owner's button (held disabled while the panel fades) and
    // the owner's close callback.
    void setup(PlayerData* pd, BaseButton* btn, std::function<void()> close_call);
    void update_storage();
    // Fades out and frees the panel; at the end the owner's button gets `disappear` as its
    // disabled state. A second request while fading changes nothing.
    void disappear(bool disappear);
    void toggleButtonEnabled(bool disable);

    void _on_info_button_pressed();
    void _on_info_keyItems_button_pressed();
    void _on_info_Gleamore_button_pressed();
    void _on_info_buildingMaterial_button_pressed();
    // A touch press on the area outside the panel.
    void _on_outside_touch(const InputEvent& event);

    bool closing() const { return closing_; }
    VBoxContainer* list(std::string_view kind) const;

  protected:
    void _enter_tree() override;

  private:
    struct Column {
        std::string_view kind;
        VBoxContainer* list = nullptr;
    };

    void build_outside_area();
    void build_columns();
    void info(BaseButton* button, const char* toast);

    PlayerData* player_data_ = nullptr;
    BaseButton* parentButton_ = nullptr;
    std::weak_ptr<void> button_life_;
    std::function<void()> close_callable_;
    Tween* tween_ = nullptr;
    bool closing_ = false;
    Control* outside_area_ = nullptr;
    std::vector<Column> columns_;
};

// The parts of `area` that none of `holes` covers, as rectangles.
std::vector<Rect2> rects_outside(Rect2 area, const std::vector<Rect2>& holes);

}  // namespace gleam
