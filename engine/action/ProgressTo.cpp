/*
 * Reuses the interpolation of ProgressFromTo, but takes the starting value from the node each time
 * the action starts.
 */
#include "engine/action/ProgressTo.h"

#include "engine/action/ProgressTarget.h"

namespace engine {

RefPtr<ProgressTo> ProgressTo::create(double duration, float percentage) {
    return RefPtr<ProgressTo>(new ProgressTo(duration, percentage));
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (progress_) {
        // Must follow the base start, which sets progress_; this replaces the constructor's 0.
        from_ = progress_->getPercentage();
    }
}

}  // namespace engine
