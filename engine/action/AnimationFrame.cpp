/*
 * Creates animation frames; a negative or NaN delay fails the comparison and becomes 0 units.
 */
#include "engine/action/AnimationFrame.h"

namespace engine {

RefPtr<AnimationFrame> AnimationFrame::create(RefPtr<SpriteFrame> frame, float delayUnits) {
    return RefPtr<AnimationFrame>(
        new AnimationFrame(std::move(frame), delayUnits > 0.0f ? delayUnits : 0.0f));
}

}  // namespace engine
