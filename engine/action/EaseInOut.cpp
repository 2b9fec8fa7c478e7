/*
 * Eases a wrapped action at both ends by applying a power curve to each half of the time.
 */
#include "engine/action/EaseInOut.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

RefPtr<EaseInOut> EaseInOut::create(RefPtr<ActionInterval> action, float rate) {
    if (!action) {
        log("EaseInOut::create: the action is null");
        return nullptr;
    }
    if (!(rate > 0.0f)) {
        log("EaseInOut::create: rate %f is not positive; using 1", rate);
        rate = 1.0f;
    }
    return RefPtr<EaseInOut>(new EaseInOut(std::move(action), rate));
}

double EaseInOut::ease(double time) const {
    const double doubled = time * 2.0;
    if (doubled < 1.0) {
        return 0.5 * std::pow(doubled, rate_);
    }
    // The first half turned around: at rate 2, time 0.25 gives 0.125 and time 0.75 gives 0.875.
    return 1.0 - 0.5 * std::pow(2.0 - doubled, rate_);
}

}  // namespace engine
