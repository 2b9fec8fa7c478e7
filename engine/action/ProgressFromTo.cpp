/*
 * Drives a percentage linearly between two fixed values over the action's duration. Starting finds
 * the progress interface of the node and keeps it in progress_; each update then writes through
 * that pointer, so an update without a successful start changes nothing.
 */
#include "engine/action/ProgressFromTo.h"

#include "engine/action/ProgressTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

RefPtr<ProgressFromTo> ProgressFromTo::create(double duration, float fromPercentage,
                                              float toPercentage) {
    return RefPtr<ProgressFromTo>(new ProgressFromTo(duration, fromPercentage, toPercentage));
}

ProgressFromTo::ProgressFromTo(double duration, float fromPercentage, float toPercentage)
    : ActionInterval(duration), from_(fromPercentage), to_(toPercentage) {}

void ProgressFromTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A cross-cast from the node to an interface it may also implement; a null result makes
    // update() return early.
    progress_ = dynamic_cast<ProgressTarget*>(target);
    if (!progress_) {
        log("ProgressFromTo: the node shows no progress; the action does nothing");
    }
}

void ProgressFromTo::update(double time) {
    if (!target_ || !progress_) {
        return;
    }
    // From 20 to 80, time 0.25 gives 35; at the end to_ is written itself, free of rounding.
    progress_->setPercentage(time >= 1.0 ? to_ : from_ + (to_ - from_) * static_cast<float>(time));
}

}  // namespace engine
