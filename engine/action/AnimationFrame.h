#pragma once

#include "engine/action/SpriteFrame.h"
#include "engine/base/RefPtr.h"

namespace engine {

// One frame of an animation and how many delay units it stays on screen.
class AnimationFrame : public Ref {
public:
    static RefPtr<AnimationFrame> create(RefPtr<SpriteFrame> frame, float delayUnits);

    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    float getDelayUnits() const { return delayUnits_; }

protected:
    AnimationFrame(RefPtr<SpriteFrame> frame, float delayUnits)
        : frame_(std::move(frame)), delayUnits_(delayUnits) {}

private:
    RefPtr<SpriteFrame> frame_;
    float delayUnits_;
};

}  // namespace engine
