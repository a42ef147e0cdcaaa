/*
 * Builds most easing curves from a single "in" form: `ease` clamps the progress, mirrors that form
 * for Out, and joins two half-size copies for InOut. Back and elastic leave this scheme for InOut
 * only. The functions keep no state, so equal arguments give equal results.
 */
#include "engine/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gleam {
namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas of equal curvature, shifted so that neighbours meet at 1. At t = 1 / 2.75 the
// first gives 7.5625 / 7.5625 = 1 and the second 0.25 + 0.75 = 1.
double bounce_out(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) {
        return n * t * t;
    }
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// The "in" form of every curve; the other forms are built from it.
double ease_in(Trans trans, double t) {
    switch (trans) {
        case Trans::Linear:
            return t;
        case Trans::Sine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Trans::Quad:
            return t * t;
        case Trans::Cubic:
            return t * t * t;
        case Trans::Quart:
            return t * t * t * t;
        case Trans::Expo:
            // The power alone would give 2^-10 at t = 0, so the start is pinned to exactly 0.
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case Trans::Elastic: {
            if (t <= 0.0 || t >= 1.0) {
                return t <= 0.0 ? 0.0 : 1.0;
            }
            constexpr double c4 = 2.0 * kPi / 3.0;
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * c4);
        }
        case Trans::Back: {
            constexpr double c1 = 1.70158;
            constexpr double c3 = c1 + 1.0;
            // Since c3 - c1 is 1, the curve ends at 1, but it first dips below zero: about -0.088
            // at t = 0.5.
            return c3 * t * t * t - c1 * t * t;
        }
        case Trans::Bounce:
            return 1.0 - bounce_out(1.0 - t);
    }
    return t;
}

// Back and elastic use their own in-out forms: wider overshoot, and a stretched period.
double back_in_out(double t) {
    constexpr double c2 = 1.70158 * 1.525;
    // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
    return t < 0.5
               ? (std::pow(2.0 * t, 2.0) * ((c2 + 1.0) * 2.0 * t - c2)) / 2.0
               : (std::pow(2.0 * t - 2.0, 2.0) * ((c2 + 1.0) * (t * 2.0 - 2.0) + c2) + 2.0) / 2.0;
}

double elastic_in_out(double t) {
    if (t <= 0.0 || t >= 1.0) {
        return t <= 0.0 ? 0.0 : 1.0;
    }
    constexpr double c5 = 2.0 * kPi / 4.5;
    return t < 0.5
               ? -(std::pow(2.0, 20.0 * t - 10.0) * std::sin((20.0 * t - 11.125) * c5)) / 2.0
               : (std::pow(2.0, -20.0 * t + 10.0) * std::sin((20.0 * t - 11.125) * c5)) / 2.0 + 1.0;
}

}  // namespace

double ease(Trans trans, Ease mode, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (mode) {
        case Ease::In:
            return ease_in(trans, t);
        case Ease::Out:
            // Running the curve backwards from the end turns a slow start into a slow finish: Quad
            // at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
            return 1.0 - ease_in(trans, 1.0 - t);
        case Ease::InOut:
            if (trans == Trans::Back) {
                return back_in_out(t);
            }
            if (trans == Trans::Elastic) {
                return elastic_in_out(t);
            }
            return t < 0.5 ? ease_in(trans, 2.0 * t) / 2.0
                           : 1.0 - ease_in(trans, 2.0 - 2.0 * t) / 2.0;
    }
    return t;
}

}  // namespace gleam
