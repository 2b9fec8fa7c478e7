#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Turns to an angle (degrees, clockwise) the short way round.
class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(double duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(double time) override;

protected:
    RotateTo(double duration, float degrees);

private:
    float end_;
    float start_ = 0.0f;
    float diff_ = 0.0f;
};

}  // namespace engine
