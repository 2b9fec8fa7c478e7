#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class ProgressTarget;

// Moves a progress node's percentage from one value to another. On a node that shows no
// progress it logs and does nothing.
class ProgressFromTo : public ActionInterval {
public:
    static RefPtr<ProgressFromTo> create(double duration, float fromPercentage, float toPercentage);

    void startWithTarget(Node* target) override;
    void update(double time) override;

protected:
    ProgressFromTo(double duration, float fromPercentage, float toPercentage);

    float from_;
    float to_;
    ProgressTarget* progress_ = nullptr;
};

}  // namespace engine
