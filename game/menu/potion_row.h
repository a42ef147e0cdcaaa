#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/texture_button.h"

namespace gleam {

class RichTextLabel;

// One potion in a potion or backpack column: its picture and how many there are.
class PotionRow : public TextureButton {
  public:
    static constexpr Vec2 kSize{500.0, 140.0};

    PotionRow(std::string node_name, const std::string& object_name, int64_t quantity);
    std::string_view type_name() const override { return "PotionRow"; }

    RichTextLabel* label() const { return label_; }

  protected:
    void _enter_tree() override;

  private:
    RichTextLabel* label_ = nullptr;
};

}  // namespace gleam
