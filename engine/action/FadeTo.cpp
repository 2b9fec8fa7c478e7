/*
 * Fades a node in a straight line from the opacity it has at the start to a fixed one.
 */
#include "engine/action/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<FadeTo> FadeTo::create(double duration, std::uint8_t opacity) {
    return RefPtr<FadeTo>(new FadeTo(duration, opacity));
}

FadeTo::FadeTo(double duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(double time) {
    if (!target_) {
        return;
    }
    if (time >= 1.0) {
        target_->setOpacity(end_);
        return;
    }
    // Computed in double, since the difference is negative when fading down: 255 to 0 at time 0.5
    // gives 127.5, rounded to 128.
    const double value = start_ + (static_cast<double>(end_) - start_) * time;
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

}  // namespace engine
