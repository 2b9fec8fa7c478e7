/*
 * A pair of floats with the usual vector arithmetic: the plain operators return new values, while
 * the compound ones and set change the object in place.
 */
#pragma once

namespace engine {

// A point or a vector in points; y grows upwards, as everywhere in the scene.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(const Vec2& o) const { return Vec2(x + o.x, y + o.y); }
    constexpr Vec2 operator-(const Vec2& o) const { return Vec2(x - o.x, y - o.y); }
    constexpr Vec2 operator-() const { return Vec2(-x, -y); }
    constexpr Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    constexpr Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact float comparison; fuzzyEquals is the one that tolerates rounding.
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    void set(float xValue, float yValue) {
        x = xValue;
        y = yValue;
    }
    float length() const;
    // Enough for comparing two lengths, and cheaper than length because it takes no square root:
    // (3, 4) gives 25.
    float lengthSquared() const { return x * x + y * y; }
    // From (1, 2) to (4, 6) the difference is (-3, -4), so the distance is 5.
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // Zero for perpendicular vectors, positive when the angle between them is below 90 degrees.
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    bool fuzzyEquals(const Vec2& o, float variance) const;

    static const Vec2 ZERO;
    static const Vec2 ONE;
    // Anchors run from 0 to 1 on both axes, left to right and bottom to top, so the top left is
    // (0, 1).
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

using Point = Vec2;

}  // namespace engine
