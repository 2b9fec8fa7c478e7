/*
 * Builds the list of frames and derives the length of one loop from their delay units and the
 * seconds per unit.
 */
#include "engine/action/Animation.h"

namespace engine {

RefPtr<Animation> Animation::create() { return RefPtr<Animation>(new Animation()); }

RefPtr<Animation> Animation::createWithSpriteFrames(const std::vector<RefPtr<SpriteFrame>>& frames,
                                                    float delayPerUnit, unsigned loops) {
    RefPtr<Animation> animation = create();
    for (const RefPtr<SpriteFrame>& frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(RefPtr<SpriteFrame> frame) {
    if (frame) {
        // One unit each, so frames added this way all last equally long.
        frames_.push_back(AnimationFrame::create(std::move(frame), 1.0f));
    }
}

void Animation::addAnimationFrame(RefPtr<AnimationFrame> frame) {
    // An entry without a sprite frame is skipped too, so the list holds no blank frames.
    if (frame && frame->getSpriteFrame()) {
        frames_.push_back(std::move(frame));
    }
}

float Animation::getTotalDelayUnits() const {
    float units = 0.0f;
    for (const RefPtr<AnimationFrame>& frame : frames_) {
        units += frame->getDelayUnits();
    }
    return units;
}

double Animation::getDuration() const {
    // Units of 1, 2 and 1 at 0.5 seconds give 2 seconds; Animate multiplies by the loops.
    return static_cast<double>(getTotalDelayUnits()) * delayPerUnit_;
}

}  // namespace engine
