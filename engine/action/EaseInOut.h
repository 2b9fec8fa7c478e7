#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

// Slow at both ends: t^rate in each half, mirrored.
class EaseInOut : public ActionEase {
public:
    static RefPtr<EaseInOut> create(RefPtr<ActionInterval> action, float rate);

    float getRate() const { return static_cast<float>(rate_); }

protected:
    EaseInOut(RefPtr<ActionInterval> action, float rate)
        : ActionEase(std::move(action)), rate_(rate) {}
    double ease(double time) const override;

private:
    double rate_;
};

}  // namespace engine
