#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Runs an inner action on a reshaped time curve; subclasses give the curve.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double time) override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    explicit ActionEase(RefPtr<ActionInterval> action);
    virtual double ease(double time) const = 0;

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
