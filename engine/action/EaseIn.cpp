/*
 * Bends the progress of a wrapped action with a power curve.
 */
#include "engine/action/EaseIn.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

RefPtr<EaseIn> EaseIn::create(RefPtr<ActionInterval> action, float rate) {
    if (!action) {
        log("EaseIn::create: the action is null");
        return nullptr;
    }
    // Negated so that a NaN rate is replaced as well.
    if (!(rate > 0.0f)) {
        log("EaseIn::create: rate %f is not positive; using 1", rate);
        rate = 1.0f;
    }
    return RefPtr<EaseIn>(new EaseIn(std::move(action), rate));
}

// At rate 2, half the time gives 0.25 of the progress.
double EaseIn::ease(double time) const { return std::pow(time, rate_); }

}  // namespace engine
