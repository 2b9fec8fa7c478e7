#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves from wherever the node is when started to a fixed point.
class MoveTo : public ActionInterval {
public:
    static RefPtr<MoveTo> create(double duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(double time) override;

protected:
    MoveTo(double duration, const Vec2& position);

private:
    Vec2 end_;
    Vec2 start_;
};

}  // namespace engine
