/*
 * Paints a box back to front: shadow, border over the whole rectangle, fill, then highlight.
 */
#include "engine/ui/style.h"

namespace gleam {

void draw_box(Renderer& r, Rect2 rect, const Transform2D& xform, const BoxStyle& s, Color tint) {
    if (s.shadow > 0.0) {
        r.fill_rect({rect.position + Vec2{s.shadow, s.shadow}, rect.size}, xform,
                    Color{0, 0, 0, 0.35f} * tint);
    }
    r.fill_rect(rect, xform, s.border * tint);
    double b = s.border_width;
    Rect2 inner{rect.position + Vec2{b, b}, rect.size - Vec2{2 * b, 2 * b}};
    // A rectangle 10 wide with a border of 6 leaves -2 inside, so it shows as border alone.
    if (inner.size.x > 0 && inner.size.y > 0) {
        r.fill_rect(inner, xform, s.fill * tint);
        r.fill_rect({inner.position, {inner.size.x, std::min(b, inner.size.y)}}, xform,
                    s.highlight * tint);
    }
}

}  // namespace gleam
