/*
 * Declares an easing wrapper that takes a root of progress: a rate above 1 starts fast and slows
 * down, while 1 changes nothing.
 */
#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Ends slow: progress t^(1/rate).
class EaseOut : public ActionEase {
public:
    static RefPtr<EaseOut> create(RefPtr<ActionInterval> action, float rate);

    float getRate() const { return static_cast<float>(rate_); }

protected:
    EaseOut(RefPtr<ActionInterval> action, float rate)
        : ActionEase(std::move(action)), rate_(rate) {}
    double ease(double time) const override;

private:
    double rate_;
};

}  // namespace engine
