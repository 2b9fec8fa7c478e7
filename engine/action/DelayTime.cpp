/*
 * Creates a wait, which adds only its duration to ActionInterval.
 */
#include "engine/action/DelayTime.h"

namespace engine {

RefPtr<DelayTime> DelayTime::create(double duration) {
    return RefPtr<DelayTime>(new DelayTime(duration));
}

}  // namespace engine
