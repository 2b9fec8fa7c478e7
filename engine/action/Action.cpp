/*
 * Defaults for actions: one that overrides nothing is done from the start and changes nothing.
 */
#include "engine/action/Action.h"

namespace engine {

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

// The original target stays, as ActionManager::removeAction looks the action up by it.
void Action::stop() { target_ = nullptr; }

void Action::step(double) {}

void Action::update(double) {}

}  // namespace engine
