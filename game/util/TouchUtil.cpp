#include "game/util/TouchUtil.h"

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

bool isTouchNode(engine::Node* node, const engine::Vec2& point, const engine::Vec2& shift) {
    if (!node) {
        return false;
    }
    // Measured upright, so a tilted hamster keeps the box of its picture.
    const float rotation = node->getRotation();
    node->setRotation(0.0f);
    const engine::Size size = node->getBoundingBox().size;
    const engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2::ZERO) + shift;
    node->setRotation(rotation);
    return engine::Rect(origin, size).containsPoint(point);
}
