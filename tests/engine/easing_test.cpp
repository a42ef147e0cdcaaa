/*
 * Checks ease() in two ways: chosen points are compared with formulas written out here, and the
 * combinations of curve and direction are checked at both ends.
 */
#include "engine/easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace gleam {
namespace {

struct Point {
    Trans trans;
    Ease ease;
    double t;
    double expected;
};

constexpr double kPi = std::numbers::pi;

// Values of the textbook curves, written out independently of the implementation.
TEST(EasingTest, MatchesTextbookCurves) {
    // Points are picked to reach different branches. Cubic InOut is sampled on both sides of the
    // middle, giving 0.0625 at 0.25 and 0.9375 at 0.75. Expo In at 0 must be exactly 0 within
    // tolerance, where the bare power 2^(10t - 10) would give 1/1024. Bounce In mirrors Bounce
    // Out: In at 0.8 is 1 - Out at 0.2, or 1 - 0.3025 = 0.6975.
    const Point points[] = {
        {Trans::Linear, Ease::In, 0.3, 0.3},
        {Trans::Sine, Ease::In, 0.5, 1.0 - std::cos(kPi / 4.0)},
        {Trans::Sine, Ease::Out, 0.25, std::sin(kPi / 8.0)},
        {Trans::Sine, Ease::InOut, 0.25, -(std::cos(kPi * 0.25) - 1.0) / 2.0},
        {Trans::Quad, Ease::Out, 0.5, 0.75},
        {Trans::Cubic, Ease::In, 0.5, 0.125},
        {Trans::Cubic, Ease::Out, 0.5, 0.875},
        {Trans::Cubic, Ease::InOut, 0.25, 4.0 * 0.25 * 0.25 * 0.25},
        {Trans::Cubic, Ease::InOut, 0.75, 1.0 - std::pow(-2.0 * 0.75 + 2.0, 3.0) / 2.0},
        {Trans::Quart, Ease::InOut, 0.25, 8.0 * std::pow(0.25, 4.0)},
        {Trans::Expo, Ease::Out, 0.5, 1.0 - std::pow(2.0, -5.0)},
        {Trans::Expo, Ease::In, 0.0, 0.0},
        {Trans::Elastic, Ease::Out, 0.3,
         std::pow(2.0, -3.0) * std::sin((3.0 - 0.75) * (2.0 * kPi / 3.0)) + 1.0},
        {Trans::Back, Ease::Out, 0.5,
         1.0 + 2.70158 * std::pow(-0.5, 3.0) + 1.70158 * std::pow(-0.5, 2.0)},
        {Trans::Back, Ease::In, 0.5, 2.70158 * 0.125 - 1.70158 * 0.25},
        {Trans::Bounce, Ease::Out, 0.2, 7.5625 * 0.04},
        {Trans::Bounce, Ease::Out, 0.5, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2.0) + 0.75},
        {Trans::Bounce, Ease::In, 0.8, 1.0 - 7.5625 * 0.04},
    };
    for (const auto& p : points) {
        EXPECT_NEAR(ease(p.trans, p.ease, p.t), p.expected, 1e-9)
            << "trans " << static_cast<int>(p.trans) << " ease " << static_cast<int>(p.ease)
            << " t " << p.t;
    }
}

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so Bounce has to stay the last enumerator and the values must run
    // from 0 without gaps. A curve added after it would go unchecked.
    for (int tr = 0; tr <= static_cast<int>(Trans::Bounce); ++tr) {
        for (Ease e : {Ease::In, Ease::Out, Ease::InOut}) {
            EXPECT_NEAR(ease(static_cast<Trans>(tr), e, 0.0), 0.0, 1e-9);
            EXPECT_NEAR(ease(static_cast<Trans>(tr), e, 1.0), 1.0, 1e-9);
        }
    }
}

}  // namespace
}  // namespace gleam
