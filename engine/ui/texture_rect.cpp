/*
 * Draws a picture inside the control's rectangle, scaled, centred, fitted or tiled. The stretch
 * mode sets the destination in local units, and a flip is then added to the transform.
 */
#include "engine/ui/texture_rect.h"

#include <algorithm>
#include <cmath>

namespace gleam {

TextureRect::TextureRect(std::string name, ImageRef texture)
    : Control(std::move(name)), texture_(std::move(texture)) {
    set_mouse_filter(MouseFilter::Pass);
}

void TextureRect::layout(TextCache&) {
    // A control with no size yet takes the picture's; a size already set is kept.
    if (texture_ && size() == Vec2{}) {
        set_size({static_cast<double>(texture_->width), static_cast<double>(texture_->height)});
    }
}

void TextureRect::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    if (!texture_) {
        return;
    }
    Vec2 tex{static_cast<double>(texture_->width), static_cast<double>(texture_->height)};
    Rect2 src{{}, tex};
    Rect2 dst{{}, size()};
    switch (stretch_) {
        case Stretch::Scale:
            break;
        case Stretch::KeepCentered:
            dst = {(size() - tex) * 0.5, tex};
            break;
        case Stretch::KeepAspectCentered: {
            // The smaller ratio keeps the whole picture inside: 50 by 50 in 200 by 100 gives k =
            // 2, drawn 100 by 100 at (50, 0).
            double k = std::min(size().x / tex.x, size().y / tex.y);
            dst = {(size() - tex * k) * 0.5, tex * k};
            break;
        }
        case Stretch::Tile:
            for (double y = 0; y < size().y; y += tex.y) {
                for (double x = 0; x < size().x; x += tex.x) {
                    // Tiles at the far edges are cropped, not squeezed: a width of 100 with a 64
                    // wide picture draws 64, then 36.
                    Vec2 part{std::min(tex.x, size().x - x), std::min(tex.y, size().y - y)};
                    ctx.renderer.draw_image(texture_, {{}, part}, {{x, y}, part}, xform, tint,
                                            filter_);
                }
            }
            return;
    }
    Transform2D xf = xform;
    if (flip_h_) {
        // Maps local x to size().x - x, so 30 of 100 becomes 70. Being on the right of xform, it
        // mirrors about the control's own middle before the control is placed.
        xf = xform * Transform2D{{-1.0, 0.0}, {0.0, 1.0}, {size().x, 0.0}};
    }
    ctx.renderer.draw_image(texture_, src, dst, xf, tint, filter_);
}

}  // namespace gleam
