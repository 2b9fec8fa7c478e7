#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// Whether `point` (world space) lies in the node's box: the size of its bounding box with its
// scale, measured with its rotation set to 0, its lower-left corner at the node's local origin
// in world space, moved by `shift`. The rotation is put back afterwards.
bool isTouchNode(engine::Node* node, const engine::Vec2& point,
                 const engine::Vec2& shift = engine::Vec2::ZERO);

// Changes the anchor without moving the node on screen: the position moves by the change of
// anchor times the content size (the node's scale is not applied).
void setAnchorPointKeepPosition(engine::Node* node, const engine::Vec2& anchor);
