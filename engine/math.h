/*
 * Provides the value types for 2D geometry and colour that the drawing code passes around by copy.
 * Points go through `Transform2D::apply`, and transforms combine with `*`, where the right-hand
 * one acts first, so a local transform belongs to the right of its parent's. Angles are in
 * radians, and a positive one turns the x axis towards the y axis.
 */
#pragma once

#include <cmath>

namespace gleam {

struct Vec2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    // Multiplies component by component; this is not a dot product.
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(double s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;

    double length() const { return std::hypot(x, y); }
    Vec2 normalized() const {
        double l = length();
        // A zero vector stays zero instead of being divided by its length.
        return l > 0.0 ? *this / l : Vec2{};
    }
    Vec2 rotated(double angle) const {
        double c = std::cos(angle), s = std::sin(angle);
        return {x * c - y * s, x * s + y * c};
    }
};

struct Rect2 {
    Vec2 position;
    Vec2 size;

    constexpr Vec2 end() const { return position + size; }
    constexpr Vec2 center() const { return position + size * 0.5; }
    // The far edges are excluded, so rectangles side by side never both claim a point, and one
    // with zero or negative size contains nothing.
    constexpr bool contains(Vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    constexpr bool operator==(const Rect2&) const = default;
};

// Components in 0..1; values above 1 brighten when used as a tint.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color rgb8(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // Nothing is clamped here, so a tint above 1 keeps its effect: 0.5 * 1.5 gives 0.75.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr bool operator==(const Color&) const = default;
};

// t is not limited to 0..1, so values outside it extrapolate: from 10 to 20 at 1.5 gives 25.
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
inline Vec2 lerp(Vec2 a, Vec2 b, double t) {
    return a + (b - a) * t;
}
inline Color lerp(Color a, Color b, double t) {
    auto f = static_cast<float>(t);
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
            a.a + (b.a - a.a) * f};
}

// Affine 2D transform: p' = x * p.x + y * p.y + origin.
struct Transform2D {
    Vec2 x{1.0, 0.0};
    Vec2 y{0.0, 1.0};
    Vec2 origin{};

    // The axes are scaled first, then rotated, and the position is added last. A quarter turn with
    // scale (2, 1) gives x = (0, 2) and y = (-1, 0), up to rounding.
    static Transform2D make(Vec2 position, double rotation, Vec2 scale) {
        double c = std::cos(rotation), s = std::sin(rotation);
        return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
    }
    constexpr Vec2 apply(Vec2 p) const { return x * p.x + y * p.y + origin; }
    // Leaves out the origin, for directions and axes that must not be shifted.
    constexpr Vec2 apply_basis(Vec2 p) const { return x * p.x + y * p.y; }
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {apply_basis(o.x), apply_basis(o.y), apply(o.origin)};
    }
    Transform2D inverse() const {
        double det = x.x * y.y - x.y * y.x;
        // A transform that flattens the plane has no inverse; the identity is returned for it.
        if (det == 0.0) {
            return {};
        }
        Vec2 ix{y.y / det, -x.y / det};
        Vec2 iy{-y.x / det, x.x / det};
        Transform2D inv{ix, iy, {}};
        // The origin has to be undone in the inverted basis: scale 2 with origin (10, 0) inverts
        // to scale 0.5 with origin (-5, 0).
        inv.origin = -inv.apply_basis(origin);
        return inv;
    }
    // Axis lengths carry no sign, so a mirrored axis of scale -1 reports 1.
    Vec2 scale() const { return {x.length(), y.length()}; }
    double rotation() const { return std::atan2(x.y, x.x); }
};

}  // namespace gleam
