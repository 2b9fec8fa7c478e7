/*
 * Bends the progress of a wrapped action with the inverse of EaseIn's curve.
 */
#include "engine/action/EaseOut.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

RefPtr<EaseOut> EaseOut::create(RefPtr<ActionInterval> action, float rate) {
    if (!action) {
        log("EaseOut::create: the action is null");
        return nullptr;
    }
    if (!(rate > 0.0f)) {
        log("EaseOut::create: rate %f is not positive; using 1", rate);
        rate = 1.0f;
    }
    return RefPtr<EaseOut>(new EaseOut(std::move(action), rate));
}

// At rate 2, time 0.25 already gives 0.5; create keeps the rate above 0 for this division.
double EaseOut::ease(double time) const { return std::pow(time, 1.0 / rate_); }

}  // namespace engine
