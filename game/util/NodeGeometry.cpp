/*
 * Hit-tests a node's upright box and changes its anchor with a matching change of position.
 */
#include "game/util/NodeGeometry.h"

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

bool isTouchNode(engine::Node* node, const engine::Vec2& point, const engine::Vec2& shift) {
    if (!node) {
        return false;
    }
    const float rotation = node->getRotation();
    // Size and corner are both read while the rotation is 0, since a tilted node has a different
    // bounding box.
    node->setRotation(0.0f);
    const engine::Size size = node->getBoundingBox().size;
    const engine::Vec2 corner = node->convertToWorldSpace(engine::Vec2::ZERO) + shift;
    node->setRotation(rotation);
    return engine::Rect(corner.x, corner.y, size.width, size.height).containsPoint(point);
}

void setAnchorPointKeepPosition(engine::Node* node, const engine::Vec2& anchor) {
    if (!node) {
        return;
    }
    const engine::Vec2 change = anchor - node->getAnchorPoint();
    const engine::Size& size = node->getContentSize();
    // Going from anchor (0, 0) to (0.5, 0.5) on a 100 x 40 node moves the position by (50, 20).
    node->setPosition(node->getPosition() +
                      engine::Vec2(change.x * size.width, change.y * size.height));
    node->setAnchorPoint(anchor);
}
