#pragma once

#include <vector>

#include "engine/ui/bbcode.h"
#include "engine/ui/control.h"

namespace gleam {

// Text with the small tag set of parse_bbcode: colours, italics, sizes, alignment, inline
// pictures by name and a wave. Words wrap at the control's width.
class RichTextLabel : public Control {
  public:
    explicit RichTextLabel(std::string name = "RichTextLabel");
    std::string_view type_name() const override { return "RichTextLabel"; }

    void set_text(std::string bbcode);
    const std::string& text() const { return source_; }
    void set_font_size(int size);
    void set_color(Color c);
    // The control's height follows its content.
    void set_fit_content(bool on) { fit_content_ = on; }
    void set_vertical_center(bool on) { v_center_ = on; }
    // Content wider than the rectangle is drawn smaller as a whole, pictures included, instead
    // of wrapping: for short lines whose numbers can grow.
    void set_shrink_to_fit(bool on) {
        shrink_to_fit_ = on;
        flowed_width_ = -1.0;
    }
    // What the content is drawn at: below 1 when it was shrunk to fit.
    double fit_scale() const { return fit_scale_; }
    const std::vector<RichSpan>& spans() const { return spans_; }

    std::string visible_text() const override { return bbcode_plain_text(spans_); }
    ShownText shown_text(TextCache& text, double pixel_scale) override;
    void layout(TextCache& text) override;
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  protected:
    Vec2 content_minimum_size(TextCache& text) override;

  private:
    struct Placed {
        const RichSpan* span;
        std::string text;  // the words placed here (text spans)
        double x;
        Vec2 size;
    };
    struct Line {
        std::vector<Placed> items;
        double width = 0.0;
        double height = 0.0;
        HAlign align = HAlign::Left;
    };
    void reflow(TextCache& text, double width);
    // How wide a line is drawn at `shrink` output pixels per unit: small text, hinted, runs a
    // little wider or narrower than set, and a centred or right-aligned line must allow for it.
    double drawn_width(const Line& line, TextCache& text, double shrink) const;

    std::string source_;
    FontStyle font_;
    Color color_{};
    std::vector<RichSpan> spans_;
    std::vector<Line> lines_;
    double flowed_width_ = -1.0;
    double content_height_ = 0.0;
    bool fit_content_ = false;
    bool v_center_ = true;
    bool shrink_to_fit_ = false;
    double fit_scale_ = 1.0;
    World* world_for_images_ = nullptr;
};

}  // namespace gleam
