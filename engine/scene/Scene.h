#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what is on screen: as large as the design area, placed at its bottom-left.
class Scene : public Node {
public:
    static RefPtr<Scene> create();
    bool init() override;

protected:
    Scene();
};

}  // namespace engine
