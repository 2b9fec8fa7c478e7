#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
    float tx = 0.0f, ty = 0.0f;

    constexpr AffineTransform() = default;
    constexpr AffineTransform(float aa, float bb, float cc, float dd, float x, float y)
        : a(aa), b(bb), c(cc), d(dd), tx(x), ty(y) {}

    Vec2 apply(const Vec2& point) const {
        return Vec2(a * point.x + c * point.y + tx, b * point.x + d * point.y + ty);
    }
    // The axis-aligned box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    // This transform followed by `then`.
    AffineTransform concat(const AffineTransform& then) const;
    // Identity when the transform is singular (a node scaled to 0 maps nothing back).
    AffineTransform invert() const;

    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }

    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise by `degrees`, as node rotation is.
    static AffineTransform rotation(float degrees);

    static const AffineTransform IDENTITY;
};

}  // namespace engine
