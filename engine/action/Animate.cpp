/*
 * Shows an animation's frames on a sprite by turning progress from 0 to 1 into a loop number and a
 * position within that loop. The constructor works out where in a loop each frame begins,
 * startWithTarget resets the cursor, and update moves the cursor over those starts, setting each
 * frame it passes.
 */
#include "engine/action/Animate.h"

#include <cmath>

#include "engine/action/SpriteFrameTarget.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

RefPtr<Animate> Animate::create(RefPtr<Animation> animation) {
    if (!animation) {
        log("Animate::create: the animation is null");
        return nullptr;
    }
    return RefPtr<Animate>(new Animate(std::move(animation)));
}

Animate::Animate(RefPtr<Animation> animation) : animation_(std::move(animation)) {
    setDuration(animation_->getDuration() * animation_->getLoops());
    const double totalUnits = animation_->getTotalDelayUnits();
    double units = 0.0;
    for (const RefPtr<AnimationFrame>& frame : animation_->getFrames()) {
        // Delay units of 1, 2 and 1 give starts of 0, 0.25 and 0.75. A total of 0 puts every start
        // at 0 instead of dividing by zero.
        startTimes_.push_back(totalUnits > 0.0 ? units / totalUnits : 0.0);
        units += frame->getDelayUnits();
    }
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<SpriteFrameTarget*>(target);
    if (!sprite_) {
        log("Animate: the node shows no sprite frames; the animation does nothing");
    }
    originalFrame_ =
        sprite_ && animation_->getRestoreOriginalFrame() ? sprite_->getSpriteFrame() : nullptr;
    nextFrame_ = 0;
    executedLoops_ = 0;
}

void Animate::stop() {
    if (sprite_ && target_ && animation_->getRestoreOriginalFrame()) {
        sprite_->setSpriteFrame(originalFrame_.get());
    }
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(double time) {
    if (!sprite_ || !target_) {
        return;
    }
    const auto& frames = animation_->getFrames();
    const unsigned loops = animation_->getLoops();
    if (frames.empty() || loops == 0) {
        return;
    }
    // Frame starts fall on sums of frame times; a hair early counts as on time.
    const double loopDuration = animation_->getDuration();
    // Converted from seconds to a fraction of one loop, the unit of startTimes_.
    const double tolerance = loopDuration > 0.0 ? kActionTimeEpsilon / loopDuration : 0.0;
    // Stays 1.0 at the end, so the frames still left are set and the last one remains.
    double withinLoop = 1.0;
    if (time < 1.0) {
        const double loopTime = time * loops;
        const unsigned loop = static_cast<unsigned>(std::floor(loopTime + tolerance));
        if (loop > executedLoops_) {
            // Frames of the old loop that were not reached are dropped, not shown late.
            nextFrame_ = 0;
            executedLoops_ = loop;
        }
        // The tolerance may have rounded up to a loop that loopTime has not quite reached; 0
        // replaces the negative difference.
        withinLoop = loopTime > loop ? loopTime - loop : 0.0;
    }
    while (nextFrame_ < frames.size() && startTimes_[nextFrame_] <= withinLoop + tolerance) {
        sprite_->setSpriteFrame(frames[nextFrame_]->getSpriteFrame());
        ++nextFrame_;
    }
}

}  // namespace engine
