/*
 * Checks how affine transforms compose, invert and map rectangles, comparing exactly for
 * whole-number inputs and within a tolerance once a rotation brings in rounding.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(AffineTransformTest, ConcatAppliesLeftThenRightAndInvertUndoes) {
    const AffineTransform scale = AffineTransform::scale(2, 3);
    const AffineTransform move = AffineTransform::translation(10, -5);
    const Vec2 p(1, 1);
    // Scaling (1, 1) first gives (2, 3), which moves to (12, -2). Moving first gives (11, -4),
    // which scales to (22, -12).
    EXPECT_EQ(scale.concat(move).apply(p), Vec2(12, -2));
    EXPECT_EQ(move.concat(scale).apply(p), Vec2(22, -12));

    const AffineTransform turn = AffineTransform::rotation(90);  // clockwise
    const Vec2 turned = turn.apply(Vec2(1, 0));
    EXPECT_NEAR(turned.x, 0, 1e-6);
    EXPECT_NEAR(turned.y, -1, 1e-6);

    const AffineTransform all = scale.concat(turn).concat(move);
    const Vec2 back = all.invert().apply(all.apply(Vec2(7, -4)));
    EXPECT_NEAR(back.x, 7, 1e-4);
    EXPECT_NEAR(back.y, -4, 1e-4);
    // A zero scale flattens the plane and cannot be undone, so the identity comes back instead.
    EXPECT_EQ(AffineTransform::scale(0, 1).invert(), AffineTransform::IDENTITY);
}

TEST(AffineTransformTest, RectMapsToTheBoxAroundItsCorners) {
    const Rect box = AffineTransform::rotation(45).apply(Rect(0, 0, 2, 2));
    EXPECT_NEAR(box.getMinX(), 0, 1e-5);
    EXPECT_NEAR(box.getMaxX(), 2.828427f, 1e-5);
    EXPECT_NEAR(box.getMinY(), -1.414214f, 1e-5);
    EXPECT_NEAR(box.getMaxY(), 1.414214f, 1e-5);
    // The far edge belongs to the rectangle.
    EXPECT_TRUE(Rect(0, 0, 10, 10).containsPoint(Vec2(10, 0)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).containsPoint(Vec2(10.01f, 5)));
}

}  // namespace
