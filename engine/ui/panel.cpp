/*
 * Paints a panel as a styled box, or, once a texture is set, as nine slices whose corners keep
 * their size while edges and middle stretch.
 */
#include "engine/ui/panel.h"

#include <algorithm>

namespace gleam {

void Panel::draw(DrawContext& ctx, const Transform2D& xform, Color tint) {
    if (!texture_) {
        draw_box(ctx.renderer, {{}, size()}, xform, style_, tint);
        return;
    }
    double tw = texture_->width, th = texture_->height, m = margin_;
    // Corners are capped at half the panel so opposite ones never overlap: margin 16 at scale 2 on
    // a 50 by 100 panel gives 25, not 32.
    double dm = std::min({m * slice_scale_, size().x / 2.0, size().y / 2.0});
    double sx[4] = {0, m, tw - m, tw};
    double sy[4] = {0, m, th - m, th};
    double dx[4] = {0, dm, size().x - dm, size().x};
    double dy[4] = {0, dm, size().y - dm, size().y};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            Rect2 src{{sx[i], sy[j]}, {sx[i + 1] - sx[i], sy[j + 1] - sy[j]}};
            Rect2 dst{{dx[i], dy[j]}, {dx[i + 1] - dx[i], dy[j + 1] - dy[j]}};
            // Slices without area are skipped, such as the middle column of a panel just two
            // corners wide.
            if (src.size.x > 0 && src.size.y > 0 && dst.size.x > 0 && dst.size.y > 0) {
                ctx.renderer.draw_image(texture_, src, dst, xform, tint, Filter::Nearest);
            }
        }
    }
}

}  // namespace gleam
