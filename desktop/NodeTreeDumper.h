#pragma once

#include <string>

namespace engine {
class Node;
}

// The node tree as JSON, one object per node: "type" (the class), "tag", "name", "z", "pos"
// [x, y], "world" [x, y, width, height] (the bounding box in world space), "visible",
// "opacity", "image" (the picture as the code named it, where there is one), "text" (for
// labels and text widgets) and "children". The "type" is the class without "engine::".
class NodeTreeDumper {
public:
    static std::string dump(engine::Node* root);
    // The running scene; during a scene change the scene that is coming in. "null" when no
    // scene runs.
    static std::string dumpRunningScene();
    // The class name of a node without the engine's namespace.
    static std::string typeName(const engine::Node* node);

    NodeTreeDumper() = delete;
};
