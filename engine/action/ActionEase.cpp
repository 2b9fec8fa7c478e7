/*
 * Passes start, stop and progress on to the inner action, with the progress bent by ease.
 */
#include "engine/action/ActionEase.h"

namespace engine {

ActionEase::ActionEase(RefPtr<ActionInterval> action)
    : ActionInterval(action->getDuration()), inner_(std::move(action)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // An inner action that has already stopped has no target and is not stopped twice.
    if (inner_->getTarget()) {
        inner_->stop();
    }
    ActionInterval::stop();
}

// The end bypasses the curve, so rounding in ease cannot leave the inner action short of 1.
void ActionEase::update(double time) { inner_->update(time >= 1.0 ? 1.0 : ease(time)); }

}  // namespace engine
