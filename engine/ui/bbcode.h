#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/text/font_service.h"
#include "engine/ui/text_layout.h"

namespace gleam {

// One run of rich text after the tags have been applied.
struct RichSpan {
    enum class Kind { Text, Image, LineBreak };
    Kind kind = Kind::Text;
    std::string text;  // the words, or the picture's name for an image
    FontStyle font;
    Color color{};
    HAlign align = HAlign::Left;
    bool wave = false;
    double wave_amplitude = 0.0;
    double wave_frequency = 0.0;
    Vec2 image_size{};  // 0 in a component: from the picture itself
};

// The small tag set the screens use: [center] [right] [color=#hex|name] [i] [b] [font_size=N]
// [img=N] / [img=WxH] / [img width=W height=H]NAME[/img] [wave amp=A freq=F]. A tag outside the
// set, and a closing tag that matches no open one, stay in the text as written; a tag left open
// lasts to the end.
std::vector<RichSpan> parse_bbcode(std::string_view source, const FontStyle& base, Color color);

// What the player reads: the text without the tags (pictures contribute nothing).
std::string bbcode_plain_text(const std::vector<RichSpan>& spans);

}  // namespace gleam
