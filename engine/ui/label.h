#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text_layout.h"

namespace gleam {

// Plain text in one style, aligned within the control's rectangle, wrapped on request.
class Label : public Control {
  public:
    explicit Label(std::string name = "Label", std::string text = {});
    std::string_view type_name() const override { return "Label"; }

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    FontStyle& font() { return font_; }
    void set_font_size(int size) { font_.size = size; }
    void set_italic(bool on) { font_.italic = on; }
    void set_bold(bool on) { font_.bold = on; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    void set_align(HAlign h, VAlign v = VAlign::Center) {
        h_align_ = h;
        v_align_ = v;
    }
    void set_autowrap(bool on) { autowrap_ = on; }
    // A soft dark copy behind the text keeps it readable over busy pictures.
    void set_shadow(bool on) { shadow_ = on; }

    std::string visible_text() const override { return text_; }
    Vec2 shown_text_size(TextCache& text, double pixel_scale) override;
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  protected:
    Vec2 content_minimum_size(TextCache& text) override;

  private:
    // The wrapped lines, worked out again only when the text, font or width changed: labels
    // are drawn every frame.
    const std::vector<std::string>& lines(TextCache& text);

    std::string text_;
    FontStyle font_;
    Color color_{};
    HAlign h_align_ = HAlign::Left;
    VAlign v_align_ = VAlign::Center;
    bool autowrap_ = false;
    bool shadow_ = true;
    std::vector<std::string> lines_;
    std::string lines_text_;
    FontStyle lines_font_;
    double lines_width_ = -1.0;
};

}  // namespace gleam
