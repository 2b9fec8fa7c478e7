#pragma once

#include <vector>

#include "engine/action/AnimationFrame.h"
#include "engine/action/SpriteFrame.h"
#include "engine/base/RefPtr.h"

namespace engine {

// The frames of a frame animation, the seconds per delay unit, how many loops one Animate of
// it plays and whether the node gets its original frame back when the animation ends.
class Animation : public Ref {
public:
    static RefPtr<Animation> create();
    static RefPtr<Animation> createWithSpriteFrames(const std::vector<RefPtr<SpriteFrame>>& frames,
                                                    float delayPerUnit = 0.0f, unsigned loops = 1);

    // Null frames are skipped.
    void addSpriteFrame(RefPtr<SpriteFrame> frame);
    void addAnimationFrame(RefPtr<AnimationFrame> frame);
    const std::vector<RefPtr<AnimationFrame>>& getFrames() const { return frames_; }

    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds > 0.0f ? seconds : 0.0f; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    float getTotalDelayUnits() const;
    // Seconds of one loop.
    double getDuration() const;

protected:
    Animation() = default;

private:
    std::vector<RefPtr<AnimationFrame>> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
