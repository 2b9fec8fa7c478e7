/*
 * Declares an easing wrapper that raises progress to a power: a rate above 1 starts slowly, 1
 * changes nothing and one below 1 starts fast.
 */
#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Starts slow: progress t^rate.
class EaseIn : public ActionEase {
public:
    static RefPtr<EaseIn> create(RefPtr<ActionInterval> action, float rate);

    float getRate() const { return static_cast<float>(rate_); }

protected:
    EaseIn(RefPtr<ActionInterval> action, float rate)
        : ActionEase(std::move(action)), rate_(rate) {}
    double ease(double time) const override;

private:
    double rate_;
};

}  // namespace engine
