/*
 * Turns tagged text into a flat list of styled spans. The parser gathers literal characters in a
 * pending buffer and keeps a stack of styles, one entry per open tag; whenever the style is about
 * to change, the buffer is flushed as spans in the style on top. Tags that cannot be applied go
 * back into the buffer as text. Newlines become spans of their own, so a text span never contains
 * one, and the plain text can be rebuilt from the list.
 */
#include "engine/ui/bbcode.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace gleam {

namespace {

struct Style {
    std::string tag;
    FontStyle font;
    Color color;
    HAlign align;
    bool wave;
    double amp;
    double freq;
};

// Tries the names first, case-sensitively, then six or eight hex digits with an optional '#'.
// "#ff8000" gives 255, 128, 0 with alpha 255; an eight-digit value supplies its own alpha last.
std::optional<Color> parse_color(std::string_view v) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named named[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},
        {"red", {1, 0.25f, 0.2f, 1}},    {"green", {0.35f, 0.9f, 0.4f, 1}},
        {"yellow", {1, 0.9f, 0.3f, 1}},  {"gold", {1, 0.8f, 0.2f, 1}},
        {"blue", {0.35f, 0.6f, 1, 1}},   {"gray", {0.6f, 0.6f, 0.6f, 1}},
        {"grey", {0.6f, 0.6f, 0.6f, 1}}, {"orange", {1, 0.6f, 0.15f, 1}},
        {"purple", {0.7f, 0.4f, 1, 1}},  {"cyan", {0.4f, 0.9f, 1, 1}},
    };
    for (const auto& n : named) {
        if (v == n.name) {
            return n.color;
        }
    }
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
    }
    if (v.size() != 6 && v.size() != 8) {
        return std::nullopt;
    }
    for (char c : v) {
        // Checking each digit first matters because strtol would accept a sign or stop early
        // without reporting it. The cast keeps negative char values out of isxdigit, where they
        // are undefined.
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
    }
    auto byte = [&](size_t i) {
        return static_cast<int>(std::strtol(std::string(v.substr(i, 2)).c_str(), nullptr, 16));
    };
    return Color::rgb8(byte(0), byte(2), byte(4), v.size() == 8 ? byte(6) : 255);
}

// "key=value key2=value2" after the tag name, or "=value" right after it.
std::optional<std::string> attribute(std::string_view body, std::string_view key) {
    size_t pos = 0;
    while ((pos = body.find(key, pos)) != std::string_view::npos) {
        size_t eq = pos + key.size();
        // A key must open the body or follow a space, so a search for "amp" passes over "clamp=2".
        bool starts_word = pos == 0 || body[pos - 1] == ' ';
        if (starts_word && eq < body.size() && body[eq] == '=') {
            size_t end = body.find(' ', eq + 1);
            // The value runs to the next space or the end: for "width" in " width=64 height=32" it
            // is "64". Quotes get no special treatment.
            return std::string(
                body.substr(eq + 1, end == std::string_view::npos ? end : end - eq - 1));
        }
        pos = eq;
    }
    return std::nullopt;
}

double number(const std::optional<std::string>& s, double fallback) {
    if (!s || s->empty()) {
        return fallback;
    }
    char* end = nullptr;
    double v = std::strtod(s->c_str(), &end);
    // Text with no leading number gives the fallback, while trailing characters are ignored, so
    // "12px" reads as 12.
    return end == s->c_str() ? fallback : v;
}

void push_text(std::vector<RichSpan>& out, const Style& st, std::string_view text) {
    size_t start = 0;
    // The bound includes the size itself, so text ending in a newline gets one last, empty round.
    // "a\n\nb" yields a, break, break, b, with no empty text span between the breaks.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view part =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!part.empty()) {
            RichSpan s;
            s.text = std::string(part);
            s.font = st.font;
            s.color = st.color;
            s.align = st.align;
            s.wave = st.wave;
            s.wave_amplitude = st.amp;
            s.wave_frequency = st.freq;
            out.push_back(std::move(s));
        }
        if (nl == std::string_view::npos) {
            break;
        }
        RichSpan br;
        br.kind = RichSpan::Kind::LineBreak;
        br.align = st.align;
        out.push_back(br);
        start = nl + 1;
    }
}

}  // namespace

std::vector<RichSpan> parse_bbcode(std::string_view src, const FontStyle& base, Color color) {
    std::vector<RichSpan> out;
    // The bottom entry holds the base style and is never popped, so stack.back() is always valid.
    std::vector<Style> stack{{"", base, color, HAlign::Left, false, 0.0, 0.0}};
    size_t i = 0;
    std::string pending;
    auto flush = [&] {
        // Must run before the stack changes, or the waiting text would take on the style of the
        // tag that follows it.
        push_text(out, stack.back(), pending);
        pending.clear();
    };
    while (i < src.size()) {
        if (src[i] != '[') {
            pending += src[i++];
            continue;
        }
        size_t close = src.find(']', i);
        if (close == std::string_view::npos) {
            pending += src.substr(i);
            break;
        }
        std::string_view body = src.substr(i + 1, close - i - 1);
        std::string_view whole = src.substr(i, close - i + 1);
        if (!body.empty() && body.front() == '/') {
            std::string_view name = body.substr(1);
            // Only the innermost open tag can be closed: in "[b][i]x[/b]" the closing tag stays as
            // text and both styles remain in force.
            if (stack.size() > 1 && stack.back().tag == name) {
                flush();
                stack.pop_back();
            } else {
                pending += whole;
            }
            i = close + 1;
            continue;
        }
        // The name stops at '=' or a space, and the separator stays in the arguments:
        // "font_size=24" splits into "font_size" and "=24".
        size_t name_end = body.find_first_of("= ");
        std::string name(body.substr(0, name_end));
        std::string_view args = name_end == std::string_view::npos ? "" : body.substr(name_end);
        // Starting from a copy of the current style lets nested tags add up, so italic inside bold
        // is both.
        Style next = stack.back();
        next.tag = name;
        bool known = true;
        if (name == "img") {
            // The picture name is taken raw up to the closing tag, so tags inside it are not
            // parsed. Nothing is pushed on the stack for an image.
            size_t end_tag = src.find("[/img]", close + 1);
            if (end_tag == std::string_view::npos) {
                pending += whole;
                i = close + 1;
                continue;
            }
            flush();
            RichSpan img;
            img.kind = RichSpan::Kind::Image;
            img.text = std::string(src.substr(close + 1, end_tag - close - 1));
            img.align = stack.back().align;
            // The picture takes the default colour, not that of the surrounding text.
            img.color = Color{};
            if (!args.empty() && args.front() == '=') {
                std::string v(args.substr(1));
                size_t x = v.find('x');
                double w = number(v.substr(0, x), 0.0);
                // "64x32" gives 64 by 32, and "64" alone gives a width with height 0.
                img.image_size = {w, x == std::string::npos ? 0.0 : number(v.substr(x + 1), 0.0)};
            } else {
                img.image_size = {number(attribute(args, "width"), 0.0),
                                  number(attribute(args, "height"), 0.0)};
            }
            out.push_back(std::move(img));
            // Skips the six characters of "[/img]".
            i = end_tag + 6;
            continue;
        }
        if (name == "center") {
            next.align = HAlign::Center;
        } else if (name == "right") {
            next.align = HAlign::Right;
        } else if (name == "i") {
            next.font.italic = true;
        } else if (name == "b") {
            next.font.bold = true;
        } else if (name == "color" && !args.empty() && args.front() == '=') {
            auto c = parse_color(args.substr(1));
            known = c.has_value();
            if (c) {
                next.color = *c;
            }
        } else if (name == "font_size" && !args.empty() && args.front() == '=') {
            // The fallback of -1 makes a size that is not a number fail the test below, so the tag
            // stays as text.
            double size = number(std::string(args.substr(1)), -1.0);
            known = size > 0.0;
            next.font.size = static_cast<int>(size);
        } else if (name == "wave") {
            next.wave = true;
            next.amp = number(attribute(args, "amp"), 20.0);
            next.freq = number(attribute(args, "freq"), 5.0);
        } else {
            known = false;
        }
        if (!known) {
            // Since nothing is pushed, the matching closing tag will normally find no partner and
            // stay as text too.
            pending += whole;
        } else {
            flush();
            stack.push_back(next);
        }
        i = close + 1;
    }
    flush();
    return out;
}

std::string bbcode_plain_text(const std::vector<RichSpan>& spans) {
    std::string s;
    for (const auto& span : spans) {
        if (span.kind == RichSpan::Kind::Text) {
            s += span.text;
        } else if (span.kind == RichSpan::Kind::LineBreak) {
            s += '\n';
        }
    }
    return s;
}

}  // namespace gleam
