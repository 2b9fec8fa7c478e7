/*
 * Does 2D affine arithmetic on six numbers, mapping x to a*x + c*y + tx and y to b*x + d*y + ty.
 * Combining, inverting and rotating all depend on this layout and must change together.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

const AffineTransform AffineTransform::IDENTITY{};

// Gives the axis-aligned box around the four mapped corners, since a turned rectangle is no longer
// aligned.
Rect AffineTransform::apply(const Rect& rect) const {
    const Vec2 corners[4] = {
        apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
        apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// The result applies this transform first and t second; swapping them generally gives another
// transform.
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    return AffineTransform(a * t.a + b * t.c, a * t.b + b * t.d, c * t.a + d * t.c,
                           c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx,
                           tx * t.b + ty * t.d + t.ty);
}

AffineTransform AffineTransform::invert() const {
    const float determinant = a * d - b * c;
    // A transform that flattens the plane, such as a zero scale, has no inverse; callers get the
    // identity instead.
    if (determinant == 0.0f) {
        return IDENTITY;
    }
    const float inv = 1.0f / determinant;
    // Scale 2 with tx 10 inverts to scale 0.5 with tx -5: 12 maps to 34 and back to 12.
    return AffineTransform(inv * d, -inv * b, -inv * c, inv * a, inv * (c * ty - d * tx),
                           inv * (b * tx - a * ty));
}

AffineTransform AffineTransform::rotation(float degrees) {
    const double radians = degrees * M_PI / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    // Positive angles turn clockwise when y points up: 90 degrees takes (1, 0) to (0, -1).
    return AffineTransform(cosine, -sine, sine, cosine, 0, 0);
}

}  // namespace engine
