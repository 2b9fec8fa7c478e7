/*
 * Applies the whole effect in one step, whatever the frame time, and can be started again.
 */
#include "engine/action/ActionInstant.h"

#include "engine/base/RefPtr.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(double) {
    done_ = true;
    update(1.0);
}

}  // namespace engine
