#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/canvas_item.h"
#include "engine/text/fixed_metrics_fonts.h"
#include "engine/text/text_cache.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"
#include "platform/headless/harness.h"

namespace gleam {
namespace {

// Keeps the pictures a label draws and where they land.
class ImageLog final : public Renderer {
  public:
    struct Drawn {
        ImageRef image;
        Rect2 dst;
    };
    void begin_frame(RenderTarget, Color) override {}
    void end_frame() override {}
    void draw_image(const ImageRef& image, Rect2, Rect2 dst, const Transform2D&, Color,
                    Filter) override {
        drawn.push_back({image, dst});
    }
    void fill_rect(Rect2, const Transform2D&, Color) override {}
    void fill_gradient(Rect2, const Transform2D&, const Color[4]) override {}
    void draw_polyline(const std::vector<Vec2>&, double, Color) override {}
    void push_clip(Rect2) override {}
    void pop_clip() override {}
    Image read_canvas() override { return {}; }
    size_t draw_calls() const override { return drawn.size(); }

    std::vector<Drawn> drawn;
};

// Text shown at a fifth of its set size, by its own scale or by a window smaller than the canvas,
// is rasterised at a fifth, yet covers the same place.
TEST(LabelRaster, TextShownSmallerThanSetIsRasterisedAtTheSizeShown) {
    struct Case {
        double scale;
        double pixel_scale;  // output pixels per canvas unit
        int raster_height;   // FixedMetricsFonts: 1.25 x the size rasterised
    };
    for (Case c :
         {Case{1.0, 1.0, 300}, Case{2.0, 1.0, 300}, Case{0.2, 1.0, 60}, Case{0.5, 1.0, 150},
          Case{1.0, 0.5, 150}, Case{0.4, 0.5, 60}, Case{1.0, 2.0, 300}, Case{1.0, 0.0, 300}}) {
        SCOPED_TRACE(::testing::Message() << c.scale << " on " << c.pixel_scale);
        Harness h;
        FixedMetricsFonts fonts;
        TextCache text(fonts);
        ImageLog log;
        DrawContext ctx{log, text, h.world(), 0.0, c.pixel_scale};
        Label label("L", "123");
        label.set_font_size(240);
        label.set_rect({{0, 0}, {1000, 300}});
        label.draw(ctx, Transform2D::make({}, 0.0, {c.scale, c.scale}), Color{});
        ASSERT_FALSE(log.drawn.empty());
        for (const ImageLog::Drawn& d : log.drawn) {  // the shadow, then the text
            EXPECT_EQ(d.image->height, c.raster_height);
            EXPECT_NEAR(d.dst.size.x, 3 * 120.0, 1e-9) << "the same width in local units";
            EXPECT_NEAR(d.dst.size.y, 300.0, 1e-9);
        }
    }
}

// Buttons and rich text follow the same rule as labels in a half-size window.
TEST(LabelRaster, ButtonsAndRichTextAreRasterisedAtTheWindowsSize) {
    Harness h;
    FixedMetricsFonts fonts;
    TextCache text(fonts);
    ImageLog log;
    DrawContext ctx{log, text, h.world(), 0.0, 0.5};
    Button button("B", "123");
    button.set_font_size(240);
    button.set_rect({{0, 0}, {1000, 400}});
    button.draw(ctx, Transform2D{}, Color{});
    RichTextLabel rich("R");
    rich.set_font_size(240);
    rich.set_text("123");
    rich.set_rect({{0, 0}, {1000, 400}});
    rich.draw(ctx, Transform2D{}, Color{});
    ASSERT_EQ(log.drawn.size(), 3u);
    for (const ImageLog::Drawn& d : log.drawn) {  // the button's text, the rich text and shadow
        EXPECT_EQ(d.image->height, 150);
        EXPECT_NEAR(d.dst.size.y, 300.0, 1e-9);
    }
}

}  // namespace
}  // namespace gleam
