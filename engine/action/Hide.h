#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Hides the node.
class Hide : public ActionInstant {
public:
    static RefPtr<Hide> create();

    void update(double time) override;

protected:
    Hide() = default;
};

}  // namespace engine
