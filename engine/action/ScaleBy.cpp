/*
 * Turns factors into an absolute end scale at start and leaves the interpolation to ScaleTo.
 */
#include "engine/action/ScaleBy.h"

namespace engine {

RefPtr<ScaleBy> ScaleBy::create(double duration, float scale) {
    return create(duration, scale, scale);
}

RefPtr<ScaleBy> ScaleBy::create(double duration, float scaleX, float scaleY) {
    return RefPtr<ScaleBy>(new ScaleBy(duration, scaleX, scaleY));
}

ScaleBy::ScaleBy(double duration, float scaleX, float scaleY)
    : ScaleTo(duration, scaleX, scaleY), byX_(scaleX), byY_(scaleY) {}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale read by the base call: 2 times 1.5 ends at 3. Running the action again
    // multiplies again.
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

}  // namespace engine
