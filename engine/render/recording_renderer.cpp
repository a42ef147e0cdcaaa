#include "engine/render/recording_renderer.h"

#include <algorithm>

namespace gleam {

namespace {
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
}  // namespace

void RecordingRenderer::mix(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash_ = (hash_ ^ bytes[i]) * kFnvPrime;
    }
}

void RecordingRenderer::mix_command(const Command& c) {
    mix(&c.kind, sizeof c.kind);
    uint64_t id = c.image ? c.image->id : 0;
    mix(&id, sizeof id);
    mix(&c.src, sizeof c.src);
    mix(&c.dst, sizeof c.dst);
    mix(&c.xform, sizeof c.xform);
    mix(c.colors, sizeof c.colors);
    mix(&c.filter, sizeof c.filter);
    mix(&c.width, sizeof c.width);
    for (size_t i = 0; i < c.point_count; ++i) {
        mix(&points_[c.first_point + i], sizeof(Vec2));
    }
}

void RecordingRenderer::begin_frame(RenderTarget target, Color clear) {
    target_ = target;
    clear_ = clear;
    commands_.clear();
    points_.clear();
    hash_ = kFnvOffset;
    mix(&clear, sizeof clear);
}

void RecordingRenderer::draw_image(const ImageRef& image, Rect2 src, Rect2 dst,
                                   const Transform2D& xform, Color modulate, Filter filter) {
    Command c{Kind::Image, image, src, dst, xform, {modulate, {}, {}, {}}, filter};
    mix_command(c);
    commands_.push_back(std::move(c));
}

void RecordingRenderer::fill_rect(Rect2 rect, const Transform2D& xform, Color color) {
    Command c{Kind::Rect, nullptr, {}, rect, xform, {color, {}, {}, {}}};
    mix_command(c);
    commands_.push_back(std::move(c));
}

void RecordingRenderer::fill_gradient(Rect2 rect, const Transform2D& xform,
                                      const Color corners[4]) {
    Command c{Kind::Gradient, nullptr, {},
              rect,           xform,   {corners[0], corners[1], corners[2], corners[3]}};
    mix_command(c);
    commands_.push_back(std::move(c));
}

void RecordingRenderer::draw_polyline(const std::vector<Vec2>& points, double width, Color color) {
    Command c{Kind::Polyline, nullptr, {}, {}, {}, {color, {}, {}, {}}};
    c.width = width;
    c.first_point = points_.size();
    c.point_count = points.size();
    points_.insert(points_.end(), points.begin(), points.end());
    mix_command(c);
    commands_.push_back(std::move(c));
}

void RecordingRenderer::push_clip(Rect2 canvas_rect) {
    Command c{Kind::PushClip, nullptr, {}, canvas_rect, {}, {}};
    mix_command(c);
    commands_.push_back(std::move(c));
}

void RecordingRenderer::pop_clip() {
    Command c{Kind::PopClip, nullptr, {}, {}, {}, {}};
    mix_command(c);
    commands_.push_back(std::move(c));
}

namespace {

// A layer grows to take in more of the frame only after it has served a while, so that a storm of
// changes just past its end does not rebuild it every frame.
constexpr size_t kFramesBeforeGrowing = 30;
// Too short a first part saves less than the copy of the layer costs.
constexpr size_t kShortestLayer = 4;

bool same_xform(const Transform2D& a, const Transform2D& b) {
    return a.x == b.x && a.y == b.y && a.origin == b.origin;
}

}  // namespace

size_t RecordingRenderer::same_start(const Drawing& other, size_t most) const {
    size_t n = std::min({most, commands_.size(), other.commands.size()});
    for (size_t i = 0; i < n; ++i) {
        const Command& a = commands_[i];
        const Command& b = other.commands[i];
        bool same = a.kind == b.kind && a.image == b.image && a.src == b.src && a.dst == b.dst &&
                    same_xform(a.xform, b.xform) && std::equal(a.colors, a.colors + 4, b.colors) &&
                    a.filter == b.filter && a.width == b.width && a.point_count == b.point_count;
        for (size_t p = 0; same && p < a.point_count; ++p) {
            same = points_[a.first_point + p] == other.points[b.first_point + p];
        }
        if (!same) {
            return i;
        }
    }
    return n;
}

void RecordingRenderer::play(Renderer& target, size_t from, size_t to, bool clips_only) const {
    std::vector<Vec2> line;
    for (size_t i = from; i < to; ++i) {
        const Command& c = commands_[i];
        if (clips_only && c.kind != Kind::PushClip && c.kind != Kind::PopClip) {
            continue;
        }
        switch (c.kind) {
            case Kind::Image:
                target.draw_image(c.image, c.src, c.dst, c.xform, c.colors[0], c.filter);
                break;
            case Kind::Rect:
                target.fill_rect(c.dst, c.xform, c.colors[0]);
                break;
            case Kind::Gradient:
                target.fill_gradient(c.dst, c.xform, c.colors);
                break;
            case Kind::Polyline:
                line.assign(
                    points_.begin() + static_cast<std::ptrdiff_t>(c.first_point),
                    points_.begin() + static_cast<std::ptrdiff_t>(c.first_point + c.point_count));
                target.draw_polyline(line, c.width, c.colors[0]);
                break;
            case Kind::PushClip:
                target.push_clip(c.dst);
                break;
            case Kind::PopClip:
                target.pop_clip();
                break;
        }
    }
    if (!clips_only) {
        figures_.commands_drawn += to - from;
    }
}

void RecordingRenderer::replay(Renderer& target) {
    const size_t n = commands_.size();
    ++figures_.frames;
    ++frames_since_layer_;
    // Clear colours differ: nothing in common.
    bool same_clear = shown_clear_ == clear_;
    size_t kept = layer_.commands.size();
    bool layer_fits = target_ == RenderTarget::Window && same_clear && kept > 0 &&
                      same_start(layer_, kept) == kept;
    size_t stable = target_ == RenderTarget::Window && same_clear ? same_start(shown_, n) : 0;
    bool grow = stable >= kept + kShortestLayer && frames_since_layer_ >= kFramesBeforeGrowing;

    if (layer_fits && !grow && target.begin_frame_on_layer()) {
        ++figures_.frames_on_layer;
        play(target, 0, kept, true);
        play(target, kept, n, false);
    } else if (stable >= kShortestLayer && target.begin_layer(clear_)) {
        ++figures_.layers_built;
        play(target, 0, stable, false);
        target.end_layer();
        play(target, stable, n, false);
        layer_.commands.assign(commands_.begin(),
                               commands_.begin() + static_cast<ptrdiff_t>(stable));
        layer_.points = points_;
        frames_since_layer_ = 0;
    } else {
        target.drop_layer();
        layer_ = {};
        target.begin_frame(target_, clear_);
        play(target, 0, n, false);
    }
    target.end_frame();
    shown_.commands = commands_;
    shown_.points = points_;
    shown_clear_ = clear_;
}

}  // namespace gleam
