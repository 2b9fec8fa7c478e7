#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

// An action that happens at once, on its first step (or when a sequence reaches it).
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(double delta) override;

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

}  // namespace engine
