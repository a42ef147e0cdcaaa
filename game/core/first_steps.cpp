/*
 * Decides when the first expedition is to be pointed out and animates a button to draw the eye.
 */
#include "game/core/first_steps.h"

#include "engine/tween.h"
#include "engine/ui/control.h"
#include "game/data/player_data.h"

namespace gleam {

bool FirstSteps::expedition_due(const PlayerData& record) const {
    return new_player && camp_visited && !expedition_shown && !record.active_expedition &&
           !record.expedition_completed && record.expedition_count == 1;
}

void pulse_for_attention(Control& button, int beats) {
    constexpr double kSwell = 1.12;
    constexpr double kBeatSeconds = 0.45;
    // The pivot is half the size at the time of the call, so the button needs its final size
    // before this.
    button.set_pivot_offset(button.size() * 0.5);
    Control* target = &button;
    Tween* tween = button.create_tween();
    tween->set_trans(Trans::Sine).set_ease(Ease::InOut).set_loops(beats);
    auto scale = [target](double s) { target->set_scale({s, s}); };
    tween->tween_method<double>(scale, 1.0, kSwell, kBeatSeconds);
    tween->tween_method<double>(scale, kSwell, 1.0, kBeatSeconds);
    // The pause makes one beat 0.45 + 0.45 + 0.3 = 1.2 seconds long.
    tween->tween_interval(0.3);
}

}  // namespace gleam
