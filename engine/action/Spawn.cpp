/*
 * Runs a group of actions on one target against a shared clock. Starting begins them all, and each
 * update scales the elapsed time to every unfinished action's own length. finished_ marks those
 * that have had their final update, so shorter actions are not updated while longer ones continue.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace engine {

RefPtr<Spawn> Spawn::createWithVector(std::vector<RefPtr<FiniteTimeAction>> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return RefPtr<Spawn>(new Spawn(std::move(actions)));
}

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions) : actions_(std::move(actions)) {
    double longest = 0.0;
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        longest = std::max(longest, action->getDuration());
    }
    setDuration(longest);
    finished_.assign(actions_.size(), false);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        // Starting an earlier action may have stopped this one; the rest are then left unstarted.
        if (!target_) {
            return;
        }
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i] && actions_[i]->getTarget()) {
            actions_[i]->stop();
        }
    }
    ActionInterval::stop();
}

void Spawn::update(double time) {
    const double now = time >= 1.0 ? duration_ : time * duration_;
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) {
            continue;
        }
        FiniteTimeAction* action = actions_[i].get();
        const double length = action->getDuration();
        // Lengths 1, 2 and 4 at time 0.25 give now = 1: the first finishes, the others get 0.5 and
        // 0.25. Zero lengths finish here, which keeps the division below valid.
        if (time >= 1.0 || length <= 0.0 || now + kActionTimeEpsilon >= length) {
            // Set before the final update, so a stop() called from within it passes over this
            // action.
            finished_[i] = true;
            action->update(1.0);
            if (target_ && action->getTarget()) {
                action->stop();
            }
        } else {
            action->update(now / length);
        }
    }
}

}  // namespace engine
