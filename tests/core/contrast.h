#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/image.h"
#include "engine/ui/label.h"

namespace gleam::testing {

// Relative luminance of an sRGB colour, as the accessibility guideline for text defines it.
inline double relative_luminance(Color c) {
    auto linear = [](float v) {
        const double s = std::clamp(static_cast<double>(v), 0.0, 1.0);
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline double contrast_ratio(Color a, Color b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How well `label` reads against what lies behind it. The canvas is drawn twice, with the label
// and without it: the glyphs are the pixels that came out in the label's own colour, and what is
// behind each of them is read from the drawing without the label. The label's shadow does not
// count, since it only edges the glyphs. Returns the ratio that nine glyph pixels in ten reach
// (0 when no glyph was found), so a few pixels over a bright spot do not decide.
inline double label_contrast(Label& label, const std::function<Image()>& draw) {
    const Image with = draw();
    label.hide();
    const Image without = draw();
    label.show();
    const Color ink = label.color();
    const Rect2 r = label.global_rect();
    std::vector<double> ratios;
    const int x0 = std::max(0, static_cast<int>(r.position.x));
    const int y0 = std::max(0, static_cast<int>(r.position.y));
    const int x1 = std::min(with.width, static_cast<int>(r.position.x + r.size.x));
    const int y1 = std::min(with.height, static_cast<int>(r.position.y + r.size.y));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color p = with.pixel(x, y);
            const float distance =
                std::abs(p.r - ink.r) + std::abs(p.g - ink.g) + std::abs(p.b - ink.b);
            if (distance < 0.06f) {
                ratios.push_back(contrast_ratio(ink, without.pixel(x, y)));
            }
        }
    }
    if (ratios.empty()) {
        return 0.0;
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 10];
}

// How well text drawn without a colour of its own reads (a disabled button's, blended into its
// face): the canvas drawn with the text and without it, the glyphs being the pixels that
// changed. Returns the ratio between the two drawings that the glyphs' cores (the best quarter
// of the changed pixels, past their blurred edges) reach; 0 when nothing changed.
inline double changed_pixels_contrast(const Image& with, const Image& without, Rect2 area) {
    std::vector<double> ratios;
    const int x0 = std::max(0, static_cast<int>(area.position.x));
    const int y0 = std::max(0, static_cast<int>(area.position.y));
    const int x1 = std::min(with.width, static_cast<int>(area.position.x + area.size.x));
    const int y1 = std::min(with.height, static_cast<int>(area.position.y + area.size.y));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color a = with.pixel(x, y);
            const Color b = without.pixel(x, y);
            if (a.r != b.r || a.g != b.g || a.b != b.b) {
                ratios.push_back(contrast_ratio(a, b));
            }
        }
    }
    if (ratios.empty()) {
        return 0.0;
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() * 3 / 4];
}

}  // namespace gleam::testing
