/*
 * Sets the node's vertical flip to the stored value; running it twice does not toggle.
 */
#include "engine/action/FlipY.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<FlipY> FlipY::create(bool flipped) { return RefPtr<FlipY>(new FlipY(flipped)); }

void FlipY::update(double) {
    if (target_) {
        target_->setFlippedY(flipped_);
    }
}

}  // namespace engine
