/*
 * Maps the sequence's time onto a list of actions through their cumulative end times. Each update
 * starts, finishes and stops the actions that have been passed, in order, then updates the one in
 * progress. current_ and currentStarted_ remember the place between updates, so a long frame skips
 * no action.
 */
#include "engine/action/Sequence.h"

#include <algorithm>

namespace engine {

RefPtr<Sequence> Sequence::createWithVector(std::vector<RefPtr<FiniteTimeAction>> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    return RefPtr<Sequence>(new Sequence(std::move(actions)));
}

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions) : actions_(std::move(actions)) {
    double end = 0.0;
    for (const RefPtr<FiniteTimeAction>& action : actions_) {
        end += action->getDuration();
        // Durations 1, 0 and 2 give ends 1, 1 and 3; an empty list gives duration 0.
        ends_.push_back(end);
    }
    setDuration(end);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // After the last action current_ equals the list size, so the bound is tested before indexing.
    if (currentStarted_ && current_ < actions_.size() && actions_[current_]->getTarget()) {
        actions_[current_]->stop();
    }
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(double time) {
    const double now = time >= 1.0 ? duration_ : time * duration_;
    while (target_ && current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_].get();
        const double length = action->getDuration();
        const double start = ends_[current_] - length;
        if (!currentStarted_) {
            action->startWithTarget(target_);
            currentStarted_ = true;
        }
        // With those ends, time 0.5 gives now = 1.5: the first two actions finish and the third
        // gets (1.5 - 1) / 2 = 0.25. At time 1 everything left finishes, whatever the rounding.
        const bool finishes = time >= 1.0 || now + kActionTimeEpsilon >= ends_[current_];
        if (!finishes) {
            action->update(length > 0.0 ? std::clamp((now - start) / length, 0.0, 1.0) : 1.0);
            return;
        }
        action->update(1.0);
        // The step may have stopped this sequence (its callback removed the node).
        if (!target_) {
            return;
        }
        if (action->getTarget()) {
            action->stop();
        }
        ++current_;
        currentStarted_ = false;
    }
}

}  // namespace engine
