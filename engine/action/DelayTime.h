#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

// Waits; used between the steps of a sequence.
class DelayTime : public ActionInterval {
public:
    static RefPtr<DelayTime> create(double duration);

protected:
    explicit DelayTime(double duration) : ActionInterval(duration) {}
};

}  // namespace engine
