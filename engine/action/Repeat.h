#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs an action a number of times in a row, restarting it from where the node then is.
class Repeat : public ActionInterval {
public:
    static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double time) override;

protected:
    Repeat(RefPtr<FiniteTimeAction> action, unsigned times);

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned completed_ = 0;
    bool innerStarted_ = false;
};

}  // namespace engine
