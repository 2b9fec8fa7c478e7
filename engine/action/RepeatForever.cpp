/*
 * Forwards frame time to an inner action and restarts it on the same target whenever it is done.
 * One long frame can hold several rounds, so step() loops until the inner action is unfinished,
 * the target is gone or the round limit is reached.
 */
#include "engine/action/RepeatForever.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// Bounds the rounds run within one very long frame.
constexpr int kMaxRoundsPerStep = 1000;

}  // namespace

RefPtr<RepeatForever> RepeatForever::create(RefPtr<ActionInterval> action) {
    if (!action) {
        log("RepeatForever::create: the action is null");
        return nullptr;
    }
    return RefPtr<RepeatForever>(new RepeatForever(std::move(action)));
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget()) {
        inner_->stop();
    }
    Action::stop();
}

void RepeatForever::step(double delta) {
    inner_->step(delta);
    for (int round = 0; round < kMaxRoundsPerStep && target_ && inner_->isDone(); ++round) {
        // Taken before the restart, while elapsed time still belongs to the finished round: 1.25
        // elapsed of 1.0 passes 0.25 on.
        const double leftOver = inner_->getElapsed() - inner_->getDuration();
        if (inner_->getTarget()) {
            inner_->stop();
        }
        // Stopping the inner action may have stopped this one too.
        if (!target_) {
            return;
        }
        inner_->startWithTarget(target_);
        if (inner_->getDuration() <= 0.0) {
            return;  // an instant round runs once per frame
        }
        inner_->step(leftOver > 0.0 ? leftOver : 0.0);
    }
}

}  // namespace engine
