/*
 * Plays one inner action several times by mapping the overall time onto rounds of equal length.
 * Each update finishes the rounds that have passed, then gives the current round its local time.
 * completed_ and innerStarted_ carry the position between updates, and starting the action resets
 * both.
 */
#include "engine/action/Repeat.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

// An instant action repeated runs all its repetitions in one frame; keep that bounded.
constexpr unsigned kMaxInstantRepeats = 10000;

}  // namespace

RefPtr<Repeat> Repeat::create(RefPtr<FiniteTimeAction> action, unsigned times) {
    if (!action) {
        log("Repeat::create: the action is null");
        return nullptr;
    }
    if (action->getDuration() <= 0.0 && times > kMaxInstantRepeats) {
        log("Repeat::create: an instant action repeated %u times; limited to %u", times,
            kMaxInstantRepeats);
        times = kMaxInstantRepeats;
    }
    return RefPtr<Repeat>(new Repeat(std::move(action), times));
}

Repeat::Repeat(RefPtr<FiniteTimeAction> action, unsigned times)
    : inner_(std::move(action)), times_(times) {
    // Reads inner_ because the parameter has already been moved from; create() has ruled out null.
    setDuration(inner_->getDuration() * times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerStarted_ = false;
}

void Repeat::stop() {
    if (innerStarted_ && inner_->getTarget()) {
        inner_->stop();
    }
    innerStarted_ = false;
    ActionInterval::stop();
}

void Repeat::update(double time) {
    const double length = inner_->getDuration();
    const double now = time >= 1.0 ? duration_ : time * duration_;
    // With length 0.5 and 3 times, time 0.5 gives now = 0.75: round one finishes, and round two
    // gets (0.75 - 0.5) / 0.5 = 0.5. Zero times never enters the loop.
    while (target_ && completed_ < times_) {
        if (!innerStarted_) {
            inner_->startWithTarget(target_);
            innerStarted_ = true;
        }
        const double loopEnd = length * (completed_ + 1);
        // An instant inner action has loopEnd 0 and finishes here, so the division by length below
        // is not reached.
        const bool finishes = time >= 1.0 || now + kActionTimeEpsilon >= loopEnd;
        if (!finishes) {
            const double local = (now - length * completed_) / length;
            inner_->update(std::clamp(local, 0.0, 1.0));
            return;
        }
        inner_->update(1.0);
        // The inner update may have stopped this action, so the target is tested again before
        // going on.
        if (!target_) {
            return;
        }
        if (inner_->getTarget()) {
            inner_->stop();
        }
        innerStarted_ = false;
        ++completed_;
    }
}

}  // namespace engine
