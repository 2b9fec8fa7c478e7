#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A screen-sized container; its position is its bottom-left corner.
class Layer : public Node {
public:
    static RefPtr<Layer> create();
    bool init() override;

protected:
    Layer();
};

}  // namespace engine
