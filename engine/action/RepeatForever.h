#pragma once

#include "engine/action/Action.h"
#include "engine/action/ActionInterval.h"

namespace engine {

// Restarts an action each time it ends, carrying the time left over into the next round so
// that the rounds keep exact step. Never done; stop it or its node.
class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(RefPtr<ActionInterval> action);

    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double delta) override;

protected:
    explicit RepeatForever(RefPtr<ActionInterval> action) : inner_(std::move(action)) {}

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
