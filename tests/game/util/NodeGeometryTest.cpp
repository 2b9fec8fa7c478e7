/*
 * Checks touch tests and anchor changes on nodes whose world coordinates can be worked out by
 * hand. The helper box builds a node with its anchor in the middle, so its position is its centre.
 * The touch tests probe points just inside and outside the edges.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "game/util/NodeGeometry.h"

namespace {

engine::RefPtr<engine::Node> box(float width, float height) {
    engine::RefPtr<engine::Node> node = engine::Node::create();
    node->setContentSize(engine::Size(width, height));
    node->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    return node;
}

TEST(NodeGeometryTest, TouchBoxIgnoresRotationAndKeepsIt) {
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    parent->setPosition(100, 100);
    engine::RefPtr<engine::Node> node = box(40, 20);
    node->setPosition(50, 50);  // box from (130, 140) to (170, 160) in the world
    node->setRotation(45.0f);
    parent->addChild(node);

    EXPECT_TRUE(isTouchNode(node, engine::Vec2(131, 141)));
    EXPECT_TRUE(isTouchNode(node, engine::Vec2(169, 159)));
    EXPECT_FALSE(isTouchNode(node, engine::Vec2(129, 150)));
    // This point is one unit beyond the upright box. Its offset from the centre is (0, 11), about
    // 7.8 along each axis of the turned box, so a test that respected the rotation would report a
    // hit.
    EXPECT_FALSE(isTouchNode(node, engine::Vec2(150, 161)));
    EXPECT_FLOAT_EQ(node->getRotation(), 45.0f);
    // Shifted right by 10: the left strip no longer counts, one beyond the right edge does.
    EXPECT_FALSE(isTouchNode(node, engine::Vec2(135, 150), engine::Vec2(10, 0)));
    EXPECT_TRUE(isTouchNode(node, engine::Vec2(175, 150), engine::Vec2(10, 0)));
    EXPECT_FALSE(isTouchNode(nullptr, engine::Vec2(0, 0)));
}

TEST(NodeGeometryTest, ScaleGrowsTheTouchBox) {
    engine::RefPtr<engine::Node> node = box(40, 20);
    node->setPosition(0, 0);
    node->setScale(2.0f);
    // The box is the scaled size at the local origin's world point (-40, -20).
    EXPECT_TRUE(isTouchNode(node, engine::Vec2(39, 19)));
    EXPECT_FALSE(isTouchNode(node, engine::Vec2(41, 0)));
}

TEST(NodeGeometryTest, ChangingTheAnchorKeepsTheNodeWhereItIs) {
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    engine::RefPtr<engine::Node> node = box(40, 20);
    node->setPosition(100, 50);
    parent->addChild(node);
    const engine::Vec2 corner = node->convertToWorldSpace(engine::Vec2::ZERO);
    setAnchorPointKeepPosition(node, engine::Vec2(0.0f, 1.0f));
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0.0f, 1.0f));
    // With the middle anchor at (100, 50) the lower corner is at (80, 40). The new anchor (0, 1)
    // adds nothing to x and the full height of 20 to y, which gives (80, 60).
    EXPECT_EQ(node->getPosition(), engine::Vec2(80, 60));
    EXPECT_EQ(node->convertToWorldSpace(engine::Vec2::ZERO), corner);
}

}  // namespace
