/*
 * Adds up frame time and gives update the share of the duration that has passed.
 */
#include "engine/action/ActionInterval.h"

namespace engine {

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
}

void ActionInterval::step(double delta) {
    elapsed_ += delta;
    // A duration of 0 ends on the first step here, before the division below.
    if (elapsed_ + kActionTimeEpsilon >= duration_) {
        done_ = true;
        update(1.0);
        return;
    }
    update(elapsed_ / duration_);
}

}  // namespace engine
