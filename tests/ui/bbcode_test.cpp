/*
 * Checks that parse_bbcode cuts marked-up text into a flat run of styled spans, and that
 * bbcode_plain_text joins those spans back into the text without its tags. The cases go from
 * nested styles through pictures and line breaks to markup that cannot be applied. Where spans are
 * indexed, their count is asserted first, so a wrong split ends the test instead of reading past
 * the end.
 */
#include "engine/ui/bbcode.h"

#include <gtest/gtest.h>

namespace gleam {
namespace {

TEST(BbcodeTest, TagsStyleTheirRunsAndLeaveThePlainText) {
    FontStyle base;
    // Each change of style starts a new span: "Obtained: ", "3", "x ", "Wood" and " small". The
    // center tag makes no span itself, it only sets the alignment of these five.
    auto spans = parse_bbcode(
        "[center]Obtained: [color=#ff0000]3[/color]x [i]Wood[/i][font_size=20] small[/font_size]"
        "[/center]",
        base, Color{});
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(bbcode_plain_text(spans), "Obtained: 3x Wood small");
    for (const auto& s : spans) {
        EXPECT_EQ(s.align, HAlign::Center);
    }
    EXPECT_EQ(spans[1].text, "3");
    EXPECT_EQ(spans[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(spans[2].color, Color{}) << "the colour ends with its tag";
    EXPECT_TRUE(spans[3].font.italic);
    EXPECT_FALSE(spans[4].font.italic);
    EXPECT_EQ(spans[4].font.size, 20);
}

TEST(BbcodeTest, InlinePicturesWithTheirSizes) {
    struct Case {
        const char* source;
        Vec2 size;
    };
    // A side the tag does not give comes out as 0, so [img=150] yields 150 by 0 and a bare [img] 0
    // by 0.
    const Case cases[] = {
        {"[img=150]GOLD_ICON[/img]", {150, 0}},
        {"[img=90x60]GOLD_ICON[/img]", {90, 60}},
        {"[img width=40 height=30]GOLD_ICON[/img]", {40, 30}},
        {"[img]GOLD_ICON[/img]", {0, 0}},
    };
    for (const auto& c : cases) {
        auto spans = parse_bbcode(std::string(c.source) + " : 1.23K", FontStyle{}, Color{});
        ASSERT_EQ(spans.size(), 2u) << c.source;
        EXPECT_EQ(spans[0].kind, RichSpan::Kind::Image);
        EXPECT_EQ(spans[0].text, "GOLD_ICON");
        EXPECT_EQ(spans[0].image_size, c.size) << c.source;
        EXPECT_EQ(bbcode_plain_text(spans), " : 1.23K");
    }
}

TEST(BbcodeTest, RightAlignWaveAndLineBreaks) {
    // The newline becomes a span of its own between "a" and "b", and the right alignment carries
    // on past it.
    auto spans =
        parse_bbcode("[right]a\nb[/right][wave amp=50 freq=4]hey[/wave]", FontStyle{}, Color{});
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[1].kind, RichSpan::Kind::LineBreak);
    EXPECT_EQ(spans[2].align, HAlign::Right);
    EXPECT_TRUE(spans[3].wave);
    EXPECT_DOUBLE_EQ(spans[3].wave_amplitude, 50.0);
    EXPECT_DOUBLE_EQ(spans[3].wave_frequency, 4.0);
    EXPECT_EQ(bbcode_plain_text(spans), "a\nbhey");
}

TEST(BbcodeTest, UnknownOrBrokenTagsStayAsWritten) {
    // An unclosed [i] is still taken as a tag and drops out of the text, but an unclosed [img]
    // stays, as does a closing tag that nothing opened.
    const std::pair<const char*, const char*> cases[] = {
        {"[shake]x[/shake]", "[shake]x[/shake]"},
        {"price [5", "price [5"},
        {"a[/i]b", "a[/i]b"},
        {"[color=notacolour]x[/color]", "[color=notacolour]x[/color]"},
        {"[img=10]never closed", "[img=10]never closed"},
        {"[i]left open", "left open"},
    };
    for (const auto& [source, plain] : cases) {
        EXPECT_EQ(bbcode_plain_text(parse_bbcode(source, FontStyle{}, Color{})), plain) << source;
    }
}

}  // namespace
}  // namespace gleam
