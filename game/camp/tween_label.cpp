/*
 * Shows a short-lived text that springs to its resting place, fades in, fades out and frees
 * itself. The constructor leaves it transparent, customize sets size and colour, and entering the
 * tree starts the motion. Callers write the text into lbl themselves, and leave_now can cut the
 * show short.
 */
#include "game/camp/tween_label.h"

#include "engine/tween.h"
#include "engine/ui/label.h"
#include "game/camp/tap_rules.h"

namespace gleam {
namespace {

// The text is set large and scaled down, so that big payouts grow without blurring.
constexpr int kFontSize = 240;
// At the default scale of 0.2 the box covers 480 by 60 units and the text is 48 high.
constexpr Vec2 kBox{2400.0, 300.0};

}  // namespace

TweenLabel::TweenLabel(Vec2 anchor) : Node2D("LabelTween") {
    lbl = make_child<Label>("myLabel");
    lbl->set_rect({anchor - kBox * 0.5, kBox});
    // Scaling around the middle of the box keeps the text centred on the anchor whatever size
    // customize sets.
    lbl->set_pivot_offset(kBox * 0.5);
    lbl->set_scale({kDefaultScale, kDefaultScale});
    lbl->set_align(HAlign::Center);
    lbl->set_font_size(kFontSize);
    lbl->set_bold(true);
    set_position({0.0, 60.0});
    set_modulate({1.0f, 1.0f, 1.0f, 0.0f});
}

void TweenLabel::customize(double size, double damage) {
    lbl->set_scale({size, size});
    lbl->set_color(tap_rules::pop_up_color(damage));
}

void TweenLabel::leave_now() {
    // A second call must not start another fade, and a label outside the tree is left as it is.
    if (leaving_ || !is_inside_tree()) {
        return;
    }
    leaving_ = true;
    // Created last, this tween's alpha wins over the slow fade's every frame.
    Tween* fade = create_tween();
    fade->tween_property<Color>([this] { return modulate(); }, [this](Color c) { set_modulate(c); },
                                Color{1.0f, 1.0f, 1.0f, 0.0f}, 0.15);
    fade->tween_callback([this] { queue_free(); });
}

void TweenLabel::_enter_tree() {
    Tween* move = create_tween();
    move->tween_property<Vec2>([this] { return position(); }, [this](Vec2 p) { set_position(p); },
                               kRestingPosition, 1.2)
        .set_trans(Trans::Elastic)
        .set_ease(Ease::Out);
    // A separate tween, so the fade runs beside the move while its own steps follow each other:
    // 0.3 s in and 1.3 s out, 1.6 s in total, which outlasts the 1.2 s move.
    Tween* fade = create_tween();
    fade->tween_property<Color>([this] { return modulate(); }, [this](Color c) { set_modulate(c); },
                                Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.3)
        .set_trans(Trans::Expo)
        .set_ease(Ease::Out);
    fade->tween_property<Color>([this] { return modulate(); }, [this](Color c) { set_modulate(c); },
                                Color{1.0f, 1.0f, 1.0f, 0.0f}, 1.3)
        .set_trans(Trans::Quart)
        .set_ease(Ease::InOut);
    fade->tween_callback([this] { queue_free(); });
}

}  // namespace gleam
