/*
 * Sets the node's horizontal flip to the stored value; running it twice does not toggle.
 */
#include "engine/action/FlipX.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<FlipX> FlipX::create(bool flipped) { return RefPtr<FlipX>(new FlipX(flipped)); }

void FlipX::update(double) {
    if (target_) {
        target_->setFlippedX(flipped_);
    }
}

}  // namespace engine
