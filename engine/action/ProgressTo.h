#pragma once

#include "engine/action/ProgressFromTo.h"

namespace engine {

// Moves a progress node's percentage from where it is to a value.
class ProgressTo : public ProgressFromTo {
public:
    static RefPtr<ProgressTo> create(double duration, float percentage);

    void startWithTarget(Node* target) override;

protected:
    ProgressTo(double duration, float percentage) : ProgressFromTo(duration, 0.0f, percentage) {}
};

}  // namespace engine
