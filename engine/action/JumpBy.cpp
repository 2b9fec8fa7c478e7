/*
 * Moves a node by a distance while adding a parabolic lift to y; a jump count below 1 becomes 1.
 */
#include "engine/action/JumpBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<JumpBy> JumpBy::create(double duration, const Vec2& delta, float height, int jumps) {
    return RefPtr<JumpBy>(new JumpBy(duration, delta, height, jumps));
}

JumpBy::JumpBy(double duration, const Vec2& delta, float height, int jumps)
    : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps > 0 ? jumps : 1) {}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    last_ = start_;
}

void JumpBy::update(double time) {
    if (!target_) {
        return;
    }
    // A difference from the last position set here came from elsewhere and shifts the start: 10
    // written and 13 found moves it by 3.
    start_ += target_->getPosition() - last_;
    Vec2 position = start_ + delta_;
    if (time < 1.0) {
        const double hop = std::fmod(time * jumps_, 1.0);
        // The factor is 0 at both ends of a hop and 1 in its middle: with 2 jumps, time 0.25 gives
        // hop 0.5 and the full height.
        const float lift = static_cast<float>(height_ * 4.0 * hop * (1.0 - hop));
        const float t = static_cast<float>(time);
        position = start_ + Vec2(delta_.x * t, delta_.y * t + lift);
    }
    target_->setPosition(position);
    last_ = position;
}

}  // namespace engine
