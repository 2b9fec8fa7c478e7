/*
 * Keeps the angle to add apart from the rotation captured at start, so updates are computed from
 * the start and rounding does not build up.
 */
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(double duration, float deltaDegrees);

    void startWithTarget(Node* target) override;
    void update(double time) override;

protected:
    RotateBy(double duration, float deltaDegrees);

private:
    float delta_;
    float start_ = 0.0f;
};

}  // namespace engine
