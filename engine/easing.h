#pragma once

namespace gleam {

enum class Trans { Linear, Sine, Quad, Cubic, Quart, Expo, Elastic, Back, Bounce };
enum class Ease { In, Out, InOut };

// The classic easing curves: maps progress t in [0, 1] to eased progress (0 -> 0, 1 -> 1; back
// and elastic overshoot in between).
double ease(Trans trans, Ease ease, double t);

}  // namespace gleam
