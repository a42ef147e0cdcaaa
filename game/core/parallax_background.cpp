#include "game/core/parallax_background.h"

#include <cmath>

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
