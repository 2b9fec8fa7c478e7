/*
 * Interpolates both scale axes independently from the values read at start to the end values. A
 * derived class can replace the end values after the base start, before the first update.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<ScaleTo> ScaleTo::create(double duration, float scale) {
    return create(duration, scale, scale);
}

RefPtr<ScaleTo> ScaleTo::create(double duration, float scaleX, float scaleY) {
    return RefPtr<ScaleTo>(new ScaleTo(duration, scaleX, scaleY));
}

ScaleTo::ScaleTo(double duration, float scaleX, float scaleY)
    : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(double time) {
    if (!target_) {
        return;
    }
    // Writes the end scale directly, so the last update leaves no rounding error.
    if (time >= 1.0) {
        target_->setScale(endX_, endY_);
        return;
    }
    const float t = static_cast<float>(time);
    // From 1 to 3, time 0.25 gives 1.5.
    target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

}  // namespace engine
