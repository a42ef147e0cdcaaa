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
    // Text too long for the rectangle is set smaller until it fits: its widest line, and with
    // autowrap the height of its lines too. For labels whose text can grow (names, numbers).
    void set_shrink_to_fit(bool on) { shrink_to_fit_ = on; }
    // The font the text is drawn in when it lands at `shrink` output pixels per local unit.
    FontStyle fitted_font(TextCache& text, double shrink) { return fitted(text, shrink).font; }
    // A soft dark copy behind the text keeps it readable over busy pictures.
    void set_shadow(bool on) { shadow_ = on; }

    std::string visible_text() const override { return text_; }
    ShownText shown_text(TextCache& text, double pixel_scale) override;
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  protected:
    Vec2 content_minimum_size(TextCache& text) override;

  private:
    struct Fitted {
        FontStyle font;
        std::vector<std::string> lines;
    };
    // The font and wrapped lines the text is drawn with, worked out again only when the text,
    // font, size or scale changed: labels are drawn every frame.
    const Fitted& fitted(TextCache& text, double shrink);

    std::string text_;
    FontStyle font_;
    Color color_{};
    HAlign h_align_ = HAlign::Left;
    VAlign v_align_ = VAlign::Center;
    bool autowrap_ = false;
    bool shadow_ = true;
    bool shrink_to_fit_ = false;
    Fitted fitted_;
    std::string fitted_text_;
    FontStyle fitted_for_font_;
    Vec2 fitted_size_{-1.0, -1.0};
    double fitted_shrink_ = -1.0;
    bool fitted_wrap_ = false;
    bool fitted_shrinks_ = false;
};

}  // namespace gleam
