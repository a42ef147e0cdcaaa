/*
 * Holds the caption, picture, font and colours that the drawing and measuring code reads afresh on
 * each call. A setter therefore only stores its value, and the next draw or measurement picks it
 * up without any notice being sent.
 */
#pragma once

#include "engine/image.h"
#include "engine/text/font_service.h"
#include "engine/ui/base_button.h"
#include "engine/ui/style.h"

namespace gleam {

// A button with a text (and an optional picture beside it) on a flat box.
class Button : public BaseButton {
  public:
    explicit Button(std::string name = "Button", std::string text = {})
        : BaseButton(std::move(name)), text_(std::move(text)) {}
    std::string_view type_name() const override { return "Button"; }

    const std::string& text() const { return text_; }
    // Leaves size() alone: a longer text changes what minimum_size() reports, and whoever places
    // the button has to apply it.
    void set_text(std::string t) { text_ = std::move(t); }
    void set_icon(ImageRef icon) { icon_ = std::move(icon); }
    // Handed out by reference for editing in place; no copy is cached here, so nothing needs
    // refreshing afterwards.
    FontStyle& font() { return font_; }
    void set_font_size(int s) { font_.size = s; }
    BoxStyle& style() { return style_; }
    void set_text_color(Color c) { text_color_ = c; }

    std::string visible_text() const override { return text_; }
    ShownText shown_text(TextCache& text, double pixel_scale) override;
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  protected:
    Vec2 content_minimum_size(TextCache& text) override;

  private:
    std::string text_;
    ImageRef icon_;
    FontStyle font_;
    BoxStyle style_{{0.36f, 0.25f, 0.16f, 1.0f},
                    {0.08f, 0.05f, 0.04f, 1.0f},
                    {1.0f, 0.9f, 0.7f, 0.18f},
                    6.0,
                    6.0};
    Color text_color_{1.0f, 0.96f, 0.86f, 1.0f};
};

}  // namespace gleam
