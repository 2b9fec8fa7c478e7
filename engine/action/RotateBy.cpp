/*
 * Turns a node by a fixed angle, interpolating from the rotation it had when the action started.
 * Running it again therefore adds the angle again.
 */
#include "engine/action/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<RotateBy> RotateBy::create(double duration, float deltaDegrees) {
    return RefPtr<RotateBy>(new RotateBy(duration, deltaDegrees));
}

RotateBy::RotateBy(double duration, float deltaDegrees)
    : ActionInterval(duration), delta_(deltaDegrees) {}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(double time) {
    if (!target_) {
        return;
    }
    // From 30 by 90 degrees, time 0.5 gives 75; nothing is reduced to one turn, so 720 makes two
    // full turns.
    target_->setRotation(time >= 1.0 ? start_ + delta_
                                     : start_ + delta_ * static_cast<float>(time));
}

}  // namespace engine
