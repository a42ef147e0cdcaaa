#include "game/camp/combo_flame.h"

#include <cmath>

namespace gleam {

ComboFlame::ComboFlame() : Sprite2D("Flame") {
    set_process(true);
}

void ComboFlame::_process(double delta) {
    clock_ += delta;
    // Two unrelated sines make a flicker that never visibly repeats.
    double flicker = 1.0 + 0.08 * std::sin(clock_ * 23.0) + 0.05 * std::sin(clock_ * 37.0 + 1.3);
    set_scale({strength_ * (2.0 - flicker), strength_ * flicker});
    set_visible(strength_ > 0.01);
}

}  // namespace gleam
