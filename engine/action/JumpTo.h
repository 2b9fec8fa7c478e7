#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Hops from wherever the node is when started to a fixed point.
class JumpTo : public ActionInterval {
public:
    static RefPtr<JumpTo> create(double duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(double time) override;

protected:
    JumpTo(double duration, const Vec2& position, float height, int jumps);

private:
    Vec2 end_;
    float height_;
    int jumps_;
    Vec2 start_;
};

}  // namespace engine
