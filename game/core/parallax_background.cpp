#include "game/core/parallax_background.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/renderer.h"

namespace gleam {

ParallaxBackground::ParallaxBackground(std::string name, ImageRef picture)
    : Node2D(std::move(name)), picture_(std::move(picture)) {}

void ParallaxBackground::_process(double delta) {
    offset_ += kScrollSpeed * delta;
    if (picture_) {
        // Keep the offset within one tile so it never loses precision over a long session.
        double tile = picture_->width * (kCanvasHeight / picture_->height);
        offset_ = std::fmod(offset_, tile);
    }
}

double ParallaxBackground::quiet_seconds() const {
    if (!picture_ || picture_->height == 0) {
        return std::numeric_limits<double>::infinity();
    }
    const double scale = kCanvasHeight / picture_->height;
    const double within = std::fmod(offset_, picture_->width * scale);
    const double next_pixel = (std::floor(within / scale) + 1.0) * scale;
    // A frame early: frame times summed may reach the next pixel a hair before this division.
    constexpr double kFrameEarly = 1.0 / 60.0;
    return std::max(0.0, (next_pixel - within) / kScrollSpeed - kFrameEarly);
}

void ParallaxBackground::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    if (!picture_ || picture_->height == 0) {
        return;
    }
    double scale = kCanvasHeight / picture_->height;
    double tile = picture_->width * scale;
    Rect2 src{{}, {static_cast<double>(picture_->width), static_cast<double>(picture_->height)}};
    // Whole picture pixels only: crisp pixel art, and the frame changes just a few times a second.
    double shift = std::floor(std::fmod(offset_, tile) / scale) * scale;
    for (double x = -shift; x < kCanvasWidth; x += tile) {
        ctx.renderer.draw_image(picture_, src, {{x, 0.0}, {tile, kCanvasHeight}}, xform, tint,
                                Filter::Nearest);
    }
}

}  // namespace gleam
