#include "engine/render/recording_renderer.h"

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

void RecordingRenderer::replay(Renderer& target) const {
    target.begin_frame(target_, clear_);
    std::vector<Vec2> line;
    for (const Command& c : commands_) {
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
    target.end_frame();
}

}  // namespace gleam
