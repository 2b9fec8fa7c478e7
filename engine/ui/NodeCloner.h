#pragma once

#include "engine/scene/Node.h"

namespace engine {
namespace ui {

// Deep copies of node trees as layouts build them: widgets copy themselves (Widget::clone),
// plain nodes, sprites and labels are copied here. A node of another kind is left out of the
// copy, with what lies below it, and a log line names it.
class NodeCloner {
public:
    static RefPtr<Node> clone(const Node* node);
    // What every node has: name, tag, position, anchor, size, scale, rotation, flips,
    // visibility, z-order, opacity, colour and their cascading.
    static void copyNodeProperties(const Node* from, Node* to);
    // Copies of the children of `from`, added to `to` in the same order.
    static void cloneChildren(const Node* from, Node* to);
};

}  // namespace ui
}  // namespace engine
