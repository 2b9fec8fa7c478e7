/*
 * Moves a node in a straight line to a fixed point, overwriting any movement made by others.
 */
#include "engine/action/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<MoveTo> MoveTo::create(double duration, const Vec2& position) {
    return RefPtr<MoveTo>(new MoveTo(duration, position));
}

MoveTo::MoveTo(double duration, const Vec2& position) : ActionInterval(duration), end_(position) {}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(double time) {
    if (!target_) {
        return;
    }
    // The end point is used as it is, so rounding in the interpolation cannot leave the node
    // slightly off.
    target_->setPosition(time >= 1.0 ? end_ : start_ + (end_ - start_) * static_cast<float>(time));
}

}  // namespace engine
