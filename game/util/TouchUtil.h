#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// Whether `point` (world coordinates) lies in the node's box: the box of its bounding-box size
// (its own scale included, its rotation left out) with the lower-left corner at the node's
// local origin in world space, moved by `shift`. A null node is never touched.
bool isTouchNode(engine::Node* node, const engine::Vec2& point, const engine::Vec2& shift);
