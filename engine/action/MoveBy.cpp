/*
 * Moves a node by a distance, correcting the start on each step for movement it did not make
 * itself.
 */
#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<MoveBy> MoveBy::create(double duration, const Vec2& delta) {
    return RefPtr<MoveBy>(new MoveBy(duration, delta));
}

MoveBy::MoveBy(double duration, const Vec2& delta) : ActionInterval(duration), delta_(delta) {}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    // Must match the node's position here, or the first update would take the difference for
    // outside movement.
    last_ = start_;
}

void MoveBy::update(double time) {
    if (!target_) {
        return;
    }
    start_ += target_->getPosition() - last_;
    const Vec2 position =
        time >= 1.0 ? start_ + delta_ : start_ + delta_ * static_cast<float>(time);
    target_->setPosition(position);
    last_ = position;
}

}  // namespace engine
