#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves by a distance in `jumps` parabolic hops of `height`; like MoveBy, movement made by
// others meanwhile is kept.
class JumpBy : public ActionInterval {
public:
    static RefPtr<JumpBy> create(double duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(double time) override;

protected:
    JumpBy(double duration, const Vec2& delta, float height, int jumps);

    Vec2 delta_;

private:
    float height_;
    int jumps_;
    Vec2 start_;
    Vec2 last_;
};

}  // namespace engine
