/*
 * Breaks text into lines that fit a width and works out where content starts inside a larger room.
 * Wrapping handles one paragraph at a time and measures through the cache.
 */
#include "engine/ui/text_layout.h"

#include "engine/text/text_cache.h"

namespace gleam {

std::vector<std::string> wrap_text(std::string_view text, const FontStyle& style, double max_width,
                                   TextCache& cache) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= lets a final newline add an empty line, so "a\n" gives "a" and "", and empty text
    // gives one empty line.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // A paragraph that fits is kept exactly as written, spaces included.
        if (max_width <= 0.0 || cache.measure(para, style).x <= max_width) {
            lines.emplace_back(para);
        } else {
            std::string line;
            size_t pos = 0;
            while (pos < para.size()) {
                size_t space = para.find(' ', pos);
                std::string_view word = para.substr(
                    pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
                std::string candidate =
                    line.empty() ? std::string(word) : line + " " + std::string(word);
                // The whole candidate is measured, not a sum of words. An empty line accepts its
                // word unmeasured, so an overlong word cannot loop or leave a blank line before
                // it.
                if (!line.empty() && cache.measure(candidate, style).x > max_width) {
                    lines.push_back(line);
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                pos = space == std::string_view::npos ? para.size() : space + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string_view::npos) {
            break;
        }
        start = nl + 1;
    }
    return lines;
}

double align_offset(HAlign align, double content, double room) {
    switch (align) {
        case HAlign::Left:
            return 0.0;
        case HAlign::Center:
            // Content wider than the room gives a negative offset and overhangs both sides
            // equally: 240 in 200 starts at -20.
            return (room - content) / 2.0;
        case HAlign::Right:
            return room - content;
    }
    return 0.0;
}

double align_offset(VAlign align, double content, double room) {
    switch (align) {
        case VAlign::Top:
            return 0.0;
        case VAlign::Center:
            return (room - content) / 2.0;
        case VAlign::Bottom:
            return room - content;
    }
    return 0.0;
}

}  // namespace gleam
