#pragma once

#include <vector>

#include "engine/action/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace engine {
class Action;
}

// One reaction of a stroked hamster in the petting view. Each start builds a fresh action for
// the hamster sprite; the animation reports through its finished flag when that action has
// run to its end, so that the view starts no second reaction on top of a running one. The
// instances are shared by every petting view (FureaiAnimationManager owns them).
class FureaiAnimation {
public:
    virtual ~FureaiAnimation() = default;

    // The tag of the actions this animation builds; -1 when it has none of its own.
    virtual int animTag() const { return -1; }
    // A new action for the hamster node, tagged with animTag(); clears the finished flag.
    virtual engine::RefPtr<engine::Action> getAction() = 0;
    // The action that brings the hamster back to rest after the finger is lifted; null for
    // the animations that end on their own.
    virtual engine::RefPtr<engine::Action> getFinishAction() { return nullptr; }

    bool isFinished() const { return finished_; }

protected:
    FureaiAnimation() = default;

    // The sequence every action of an animation has: the anchor set without moving the
    // hamster on screen, the steps, then the finished flag. Clears the flag now.
    engine::RefPtr<engine::Action> makeSequence(
        const engine::Vec2& anchor, std::vector<engine::RefPtr<engine::FiniteTimeAction>> steps);

private:
    bool finished_ = false;
};
