/*
 * Defines the shared vector constants and the operations that need the math library; the constants
 * use a constexpr constructor, so they are set before dynamic initialisers in other files run.
 */
#include "engine/base/Vec2.h"

#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO(0.0f, 0.0f);
const Vec2 Vec2::ONE(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.0f, 1.0f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.0f, 0.0f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.0f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.0f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.0f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.0f);

float Vec2::length() const { return std::sqrt(lengthSquared()); }

bool Vec2::fuzzyEquals(const Vec2& o, float variance) const {
    // Tests each axis on its own, so with variance 1 an offset of (1, 1) passes although its
    // length is about 1.41.
    return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
}

}  // namespace engine
