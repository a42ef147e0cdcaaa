#pragma once

#include "engine/image.h"
#include "engine/ui/control.h"

namespace gleam {

// A value between a minimum and a maximum shown as a filled bar, drawn with colours or, when
// pictures are given, with an under picture and a progress picture revealed from the left.
class ProgressBar : public Control {
  public:
    explicit ProgressBar(std::string name = "ProgressBar") : Control(std::move(name)) {
        set_mouse_filter(MouseFilter::Ignore);
    }
    std::string_view type_name() const override { return "ProgressBar"; }

    void set_range(double min, double max) {
        min_ = min;
        max_ = max;
    }
    double min_value() const { return min_; }
    double max_value() const { return max_; }
    void set_value(double v);
    double value() const { return value_; }
    double ratio() const;

    void set_colors(Color background, Color fill) {
        background_ = background;
        fill_ = fill;
    }
    void set_fill_color(Color c) { fill_ = c; }
    void set_textures(ImageRef under, ImageRef progress) {
        under_ = std::move(under);
        progress_ = std::move(progress);
    }
    void draw(DrawContext& ctx, const Transform2D& xform, Color tint) override;

  private:
    double min_ = 0.0;
    double max_ = 100.0;
    double value_ = 0.0;
    Color background_{0.08f, 0.06f, 0.1f, 0.9f};
    Color fill_{0.95f, 0.75f, 0.2f, 1.0f};
    ImageRef under_;
    ImageRef progress_;
};

}  // namespace gleam
