#pragma once

#include "engine/action/FiniteTimeAction.h"

namespace engine {

// Frame times are sums of 1/60 s; a step within this of the end counts as the end, so an
// action of d seconds ends after exactly d seconds of frames.
constexpr double kActionTimeEpsilon = 1e-6;

// An action spread over its duration. Every step adds the frame time; the step that reaches
// the duration applies progress 1 exactly and the action is done.
class ActionInterval : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(double delta) override;
    double getElapsed() const { return elapsed_; }

protected:
    ActionInterval() = default;
    explicit ActionInterval(double duration) { setDuration(duration); }

private:
    double elapsed_ = 0.0;
    bool done_ = false;
};

}  // namespace engine
