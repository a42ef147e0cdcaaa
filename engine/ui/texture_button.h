#pragma once

#include "engine/image.h"
#include "engine/ui/base_button.h"

namespace gleam {

// A button drawn with pictures: normal, pressed and disabled looks (missing looks fall back to
// the normal one, dimmed when disabled).
class TextureButton : public BaseButton {
  public:
    explicit TextureButton(std::string name = "TextureButton", ImageRef normal = nullptr)
        : BaseButton(std::move(name)), normal_(std::move(normal)) {}
    std::string_view type_name() const override { return "TextureButton"; }

    void set_texture_normal(ImageRef t) { normal_ = std::move(t); }
    void set_texture_pressed(ImageRef t) { pressed_ = std::move(t); }
    void set_texture_disabled(ImageRef t) { disabled_look_ = std::move(t); }
    const ImageRef& texture_normal() const { return normal_; }
    // Stretch the picture over the control's size instead of sizing the control to it.
    void set_ignore_texture_size(bool on) { ignore_size_ = on; }
    void set_filter(Filter f) { filter_ = f; }

    void layout(TextCache& text) override;
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  protected:
    Vec2 content_minimum_size(TextCache& text) override;

  private:
    ImageRef normal_;
    ImageRef pressed_;
    ImageRef disabled_look_;
    bool ignore_size_ = false;
    Filter filter_ = Filter::Nearest;
};

}  // namespace gleam
