/*
 * Moves a node to a fixed point in parabolic hops; a jump count below 1 becomes 1. Each step is
 * computed from the start position alone, so movement made by others is overwritten.
 */
#include "engine/action/JumpTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<JumpTo> JumpTo::create(double duration, const Vec2& position, float height, int jumps) {
    return RefPtr<JumpTo>(new JumpTo(duration, position, height, jumps));
}

JumpTo::JumpTo(double duration, const Vec2& position, float height, int jumps)
    : ActionInterval(duration), end_(position), height_(height), jumps_(jumps > 0 ? jumps : 1) {}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(double time) {
    if (!target_) {
        return;
    }
    if (time >= 1.0) {
        target_->setPosition(end_);
        return;
    }
    // The fraction is the progress within the current hop: with 3 jumps, time 0.5 gives 1.5, so
    // the second hop is at its peak.
    const double hop = std::fmod(time * jumps_, 1.0);
    const float lift = static_cast<float>(height_ * 4.0 * hop * (1.0 - hop));
    const Vec2 along = start_ + (end_ - start_) * static_cast<float>(time);
    target_->setPosition(Vec2(along.x, along.y + lift));
}

}  // namespace engine
