#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves by a distance. Movement made by others meanwhile (another action, game code) is kept
// on top, and without it the last step lands exactly on start + delta.
class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(double duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(double time) override;

protected:
    MoveBy(double duration, const Vec2& delta);

private:
    Vec2 delta_;
    Vec2 start_;
    Vec2 last_;
};

}  // namespace engine
