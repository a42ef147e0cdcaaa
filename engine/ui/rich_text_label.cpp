/*
 * Turns bbcode into spans, flows them into lines of placed words and pictures, and draws those
 * lines. The setters here parse again and set flowed_width_ to -1, which makes the next measure,
 * layout or draw run reflow before it reads lines_. Placed items point into spans_, so that reset
 * must follow a change to spans_. Line positions stay in unscaled units and are reduced by
 * fit_scale_ when drawn; shown_text repeats draw's placement arithmetic, so the two have to change
 * together.
 */
#include "engine/ui/rich_text_label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_cache.h"
#include "engine/ui/shown_text.h"
#include "engine/world/world.h"

namespace gleam {

RichTextLabel::RichTextLabel(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
}

void RichTextLabel::set_text(std::string bbcode) {
    // The same source keeps its spans and lines, so setting unchanged text costs no parse and no
    // reflow.
    if (bbcode == source_) {
        return;
    }
    source_ = std::move(bbcode);
    spans_ = parse_bbcode(source_, font_, color_);
    flowed_width_ = -1.0;
}

void RichTextLabel::set_font_size(int size) {
    font_.size = size;
    spans_ = parse_bbcode(source_, font_, color_);
    flowed_width_ = -1.0;
}

void RichTextLabel::set_color(Color c) {
    color_ = c;
    // Colours are stored in the spans, so a new default needs a fresh parse, and the old line
    // items are stale until the next reflow.
    spans_ = parse_bbcode(source_, font_, color_);
    flowed_width_ = -1.0;
}

void RichTextLabel::reflow(TextCache& text, double room) {
    // Shrinking content is laid out unwrapped, then scaled down as a whole.
    const double width = shrink_to_fit_ ? 0.0 : room;
    // One line exists from the start, so lines_.back() is valid throughout and empty text still
    // gives one line of height 0.
    lines_.assign(1, Line{});
    auto new_line = [&](HAlign align) {
        lines_.push_back(Line{});
        lines_.back().align = align;
    };
    auto place = [&](const RichSpan* span, std::string words, Vec2 size) {
        Line* line = &lines_.back();
        if (line->items.empty()) {
            line->align = span->align;
        }
        // An empty line is not wrapped, so an item wider than the room gets a line of its own.
        // With a room of 100 and 70 used, a word 40 wide would reach 110 and moves down.
        if (width > 0.0 && !line->items.empty() && line->width + size.x > width) {
            new_line(span->align);
            // Adding a line may move the others in memory, so the pointer is taken again.
            line = &lines_.back();
            // A wrapped line does not start with the space that separated the words.
            if (!words.empty() && words.front() == ' ') {
                words.erase(0, 1);
                // Without its space the word is narrower, and the next item's position builds on
                // this width.
                size = span->kind == RichSpan::Kind::Text ? text.measure(words, span->font) : size;
            }
        }
        line->items.push_back({span, std::move(words), line->width, size});
        line->width += size.x;
        line->height = std::max(line->height, size.y);
    };
    for (const RichSpan& span : spans_) {
        switch (span.kind) {
            case RichSpan::Kind::LineBreak:
                // A line with nothing on it takes the height of the break's font, so two breaks in
                // a row leave a visible gap.
                if (lines_.back().height == 0.0) {
                    lines_.back().height = text.line_height(span.font);
                }
                new_line(span.align);
                break;
            case RichSpan::Kind::Image: {
                // With no world, or no picture under that name, a 64 by 64 box stands in for the
                // natural size.
                ImageRef img = world_for_images_ ? world_for_images_->image(span.text) : nullptr;
                Vec2 natural =
                    img ? Vec2{static_cast<double>(img->width), static_cast<double>(img->height)}
                        : Vec2{64.0, 64.0};
                Vec2 size = span.image_size;
                // A single missing dimension follows the picture's proportions: a 32 by 16 picture
                // given width 64 gets height 64 * 16 / 32 = 32.
                if (size.x <= 0.0 && size.y <= 0.0) {
                    size = natural;
                } else if (size.y <= 0.0) {
                    size.y = natural.x > 0.0 ? size.x * natural.y / natural.x : size.x;
                } else if (size.x <= 0.0) {
                    size.x = natural.y > 0.0 ? size.y * natural.x / natural.y : size.y;
                }
                place(&span, {}, size);
                break;
            }
            case RichSpan::Kind::Text: {
                // Words keep the space before them, so measured widths include the gaps.
                size_t pos = 0;
                const std::string& t = span.text;
                while (pos < t.size()) {
                    // Searching from pos + 1 passes the word's own leading space, so the loop
                    // advances by at least one character: "a bc d" gives "a", " bc" and " d".
                    size_t next = t.find(' ', pos + 1);
                    std::string word = t.substr(pos, next == std::string::npos ? next : next - pos);
                    Vec2 size = text.measure(word, span.font);
                    place(&span, std::move(word), size);
                    pos = next == std::string::npos ? t.size() : next;
                }
                break;
            }
        }
    }
    content_height_ = 0.0;
    double widest = 0.0;
    for (const auto& l : lines_) {
        content_height_ += l.height;
        widest = std::max(widest, l.width);
    }
    // A little spare room: small text, hinted, runs a few per cent wider than set.
    constexpr double kSpare = 0.96;
    // A widest line of 400 in a room of 200 gives 0.96 * 200 / 400 = 0.48; content that already
    // fits stays at 1.
    fit_scale_ = shrink_to_fit_ && room > 0.0 && widest > room ? kSpare * room / widest : 1.0;
    content_height_ *= fit_scale_;
    // The room is stored even when wrapping is off, because callers compare this field with
    // size().x.
    flowed_width_ = room;
}

Vec2 RichTextLabel::content_minimum_size(TextCache& text) {
    if (flowed_width_ != size().x) {
        reflow(text, size().x);
    }
    // The label asks for no width, as its lines are flowed to whatever width it is given.
    return {0.0, fit_content_ ? content_height_ : 0.0};
}

void RichTextLabel::layout(TextCache& text) {
    if (is_inside_tree()) {
        world_for_images_ = &world();
    }
    if (flowed_width_ != size().x) {
        reflow(text, size().x);
    }
    if (fit_content_) {
        // The width is passed back unchanged, so the flow just made stays valid.
        set_size({size().x, content_height_});
    }
}

double RichTextLabel::drawn_width(const Line& line, TextCache& text, double shrink) const {
    double right = line.width;
    if (!line.items.empty()) {
        // Item positions are fixed by reflow, so the right end is the last item's position plus
        // its width at the output size. Waves and pictures are drawn at their laid-out widths and
        // keep line.width.
        const Placed& last = line.items.back();
        if (last.span->kind == RichSpan::Kind::Text && !last.span->wave) {
            right = last.x + shown_width(text, last.text, last.span->font, shrink);
        }
    }
    return right;
}

ShownText RichTextLabel::shown_text(TextCache& text, double pixel_scale) {
    if (flowed_width_ != size().x) {
        reflow(text, size().x);
    }
    Vec2 scale = global_transform().scale();
    // The same product that draw takes from its transform, so both choose the same raster size and
    // line widths.
    double shrink = std::max(scale.x, scale.y) * fit_scale_ * pixel_scale;
    // In the scaled space the content is drawn in, as draw places it.
    const double room = size().x / fit_scale_;
    // Starting from opposite edges lets min and max close in on the items; with no items the
    // difference is not positive and the width becomes 0.
    double left = room;
    double right = 0.0;
    for (const Line& line : lines_) {
        const double x0 = align_offset(line.align, drawn_width(line, text, shrink), room);
        for (const Placed& p : line.items) {
            double w = p.span->kind == RichSpan::Kind::Text && !p.span->wave
                           ? shown_width(text, p.text, p.span->font, shrink)
                           : p.size.x;
            left = std::min(left, x0 + p.x);
            right = std::max(right, x0 + p.x + w);
        }
    }
    // Content taller than the control starts at its top: heights of 100 and 140 give 0, not -20.
    const double top = v_center_ ? std::max(0.0, (size().y - content_height_) / 2.0) : 0.0;
    return {{{left * fit_scale_, top}, {std::max(0.0, right - left) * fit_scale_, content_height_}},
            static_cast<int>(lines_.size())};
}

void RichTextLabel::draw(DrawContext& ctx, const Transform2D& drawn_at, Color tint) {
    if (flowed_width_ != size().x) {
        reflow(ctx.text, size().x);
    }
    // Shrunk content is drawn in a scaled space, in which the rectangle is the larger room.
    const Transform2D xform = drawn_at * Transform2D::make({}, 0.0, {fit_scale_, fit_scale_});
    const Vec2 room = size() * (1.0 / fit_scale_);
    const double shrink = std::max(xform.scale().x, xform.scale().y) * ctx.pixel_scale;
    // Divided by fit_scale_ because y runs in the scaled space: a gap of 24 at scale 0.48 becomes
    // 50.
    double y = v_center_ ? std::max(0.0, (size().y - content_height_) / 2.0) / fit_scale_ : 0.0;
    for (const Line& line : lines_) {
        double x0 = align_offset(line.align, drawn_width(line, ctx.text, shrink), room.x);
        for (const Placed& p : line.items) {
            double top = y + (line.height - p.size.y) / 2.0;
            if (p.span->kind == RichSpan::Kind::Image) {
                ImageRef img = ctx.world.image(p.span->text);
                // A name without a picture draws nothing, but its place in the line stays
                // reserved.
                if (img) {
                    Rect2 src{{},
                              {static_cast<double>(img->width), static_cast<double>(img->height)}};
                    ctx.renderer.draw_image(img, src, {{x0 + p.x, top}, p.size}, xform, tint,
                                            Filter::Nearest);
                }
                continue;
            }
            Color c = p.span->color * tint;
            if (!p.span->wave) {
                ShownLine shown = shown_line(ctx, p.text, p.span->font, xform);
                const ImageRef& img = shown.image;
                Rect2 src{{}, {static_cast<double>(img->width), static_cast<double>(img->height)}};
                // The shadow goes first so that the text covers it, and its alpha follows the
                // text's so that both fade together.
                ctx.renderer.draw_image(img, src, {{x0 + p.x + 2.0, top + 2.0}, shown.size}, xform,
                                        Color{0, 0, 0, 0.5f * c.a}, Filter::Linear);
                ctx.renderer.draw_image(img, src, {{x0 + p.x, top}, shown.size}, xform, c,
                                        Filter::Linear);
                continue;
            }
            // The wave moves each character on its own, offset in phase along the line.
            ctx.moves_with_time = true;
            double x = x0 + p.x;
            size_t i = 0;
            while (i < p.text.size()) {
                size_t len = 1;
                // Bytes of the form 10xxxxxx continue a UTF-8 character, so a letter of two or
                // more bytes is cut out whole.
                while (i + len < p.text.size() && (p.text[i + len] & 0xC0) == 0x80) {
                    ++len;
                }
                std::string ch = p.text.substr(i, len);
                ShownLine shown = shown_line(ctx, ch, p.span->font, xform);
                // An amplitude of 50 moves a character at most 10 units either way, and characters
                // 100 units apart differ by 2 radians in phase.
                double dy = std::sin(ctx.time * p.span->wave_frequency + x * 0.02) *
                            p.span->wave_amplitude * 0.2;
                Rect2 src{{},
                          {static_cast<double>(shown.image->width),
                           static_cast<double>(shown.image->height)}};
                ctx.renderer.draw_image(shown.image, src, {{x, top + dy}, shown.size}, xform, c,
                                        Filter::Linear);
                // Advances by the width at the set size, as reflow measures, not by the width of
                // the raster.
                x += ctx.text.measure(ch, p.span->font).x;
                i += len;
            }
        }
        y += line.height;
    }
}

}  // namespace gleam
