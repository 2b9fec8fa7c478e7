/*
 * Chooses a signed turn at start, then interpolates along it. The node's rotation is first reduced
 * by whole turns, so earlier spins do not lengthen the way.
 */
#include "engine/action/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<RotateTo> RotateTo::create(double duration, float degrees) {
    return RefPtr<RotateTo>(new RotateTo(duration, degrees));
}

RotateTo::RotateTo(double duration, float degrees) : ActionInterval(duration), end_(degrees) {}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign, so -450 becomes -90.
    start_ = std::fmod(target->getRotation(), 360.0f);
    diff_ = end_ - start_;
    // From 350 to 10 the difference is -340, which becomes 20: the node turns forward and ends at
    // 370, the same heading as 10.
    if (diff_ > 180.0f) {
        diff_ -= 360.0f;
    } else if (diff_ < -180.0f) {
        diff_ += 360.0f;
    }
}

void RotateTo::update(double time) {
    if (!target_) {
        return;
    }
    // Ends on the asked angle itself unless the short way crossed a full turn.
    const bool wrapped = diff_ != end_ - start_;
    if (time >= 1.0) {
        target_->setRotation(wrapped ? start_ + diff_ : end_);
        return;
    }
    target_->setRotation(start_ + diff_ * static_cast<float>(time));
}

}  // namespace engine
