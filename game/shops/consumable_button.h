#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/button.h"

namespace gleam {

class Label;
class RichTextLabel;
class TextureRect;

// One row of the consumables list: the item's picture, its name (with the stock left, for ore),
// a line about it and its gold price.
class ConsumableButton : public Button {
  public:
    // The name and price share the top line; below them three lines of description hold the
    // longest catalogue text.
    static constexpr Vec2 kSize{960.0, 196.0};

    explicit ConsumableButton(std::string name = "ConsumableButton");
    std::string_view type_name() const override { return "ConsumableButton"; }

    // A picture of the ingredient sheet: 0 is Monster Blood, then the four herbs.
    void setSpriteFrame(int64_t frame);
    void setSingleSprite(const std::string& name);
    void setName(const std::string& name);
    void setPrice(const std::string& price);
    void setDescription(const std::string& desc);
    void setStockLabel(int64_t stock = 10);
    // Shows the stock the record holds now for this row's ore.
    void updateStockLabel(int64_t stock);
    // The alchemist's chosen potion stands out with a gold edge.
    void set_selected(bool on);

    int64_t button_stock = 0;
    std::string button_name_label;

    Label* name_label() const { return name_; }
    RichTextLabel* price_label() const { return price_; }

  protected:
    void _enter_tree() override;

  private:
    TextureRect* icon_ = nullptr;
    Label* name_ = nullptr;
    RichTextLabel* price_ = nullptr;
    Label* description_ = nullptr;
    std::string picture_;
};

}  // namespace gleam
