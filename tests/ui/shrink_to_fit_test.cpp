#include <gtest/gtest.h>

#include <string>

#include "engine/text/fixed_metrics_fonts.h"
#include "engine/text/text_cache.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_text_label.h"

namespace gleam {
namespace {

// Every character is half the size wide, and a line 1.25 times the size high.
class ShrinkToFitTest : public ::testing::Test {
  protected:
    FixedMetricsFonts fonts_;
    TextCache text_{fonts_};
};

// A label that may shrink keeps its size while the text fits, and is set smaller, never clipped,
// when the text is wider than its box (or, wrapped, taller).
TEST_F(ShrinkToFitTest, ALabelFitsItsTextInItsBox) {
    struct Case {
        std::string text;
        Vec2 box;
        bool wrap;
        bool keeps_size;
    };
    for (const Case& c :
         {Case{"12345678", {200.0, 60.0}, false, true},
          Case{"1234567890", {100.0, 60.0}, false, false},
          Case{"Winner, Winner, Gleamore Dinner", {560.0, 48.0}, false, false},
          Case{"aaaa bbbb", {200.0, 60.0}, true, true},
          Case{"aaaa bbbb cccc dddd", {200.0, 60.0}, true, false},
          Case{"Feeding the campfire one last log...", {600.0, 96.0}, false, false}}) {
        SCOPED_TRACE(c.text);
        Label label("L", c.text);
        label.set_font_size(40);
        label.set_autowrap(c.wrap);
        label.set_shrink_to_fit(true);
        label.set_rect({{}, c.box});
        for (double scale : {1.0, 0.5}) {
            Vec2 shown = label.shown_text(text_, scale).rect.size;
            EXPECT_LE(shown.x, c.box.x) << "at " << scale;
            EXPECT_LE(shown.y, c.box.y) << "at " << scale;
            EXPECT_EQ(label.fitted_font(text_, scale).size == 40, c.keeps_size) << "at " << scale;
        }
    }
}

// Without shrinking, the same long text is as wide as it is set: what the dumps' check catches.
TEST_F(ShrinkToFitTest, ALabelThatMayNotShrinkKeepsItsSize) {
    Label label("L", "1234567890");
    label.set_font_size(40);
    label.set_rect({{}, {100.0, 60.0}});
    EXPECT_DOUBLE_EQ(label.shown_text(text_, 1.0).rect.size.x, 200.0);
}

// Rich text with a picture and a number that grows is drawn smaller as a whole, on one line.
TEST_F(ShrinkToFitTest, RichTextShrinksAsAWholeInsteadOfWrapping) {
    struct Case {
        std::string number;
        bool shrinks;
    };
    for (const Case& c : {Case{"12", false}, Case{"123456789012", true}}) {
        SCOPED_TRACE(c.number);
        RichTextLabel label("R");
        label.set_font_size(40);
        label.set_shrink_to_fit(true);
        label.set_rect({{}, {300.0, 60.0}});
        label.set_text("[img=50]CURRENCY_GOLD_ICON[/img] Earned: " + c.number);
        label.layout(text_);
        Vec2 shown = label.shown_text(text_, 1.0).rect.size;
        EXPECT_LE(shown.x, 300.0);
        EXPECT_LE(shown.y, 60.0);
        EXPECT_EQ(label.fit_scale() < 1.0, c.shrinks);
    }
}

}  // namespace
}  // namespace gleam
