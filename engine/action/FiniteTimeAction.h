#pragma once

#include "engine/action/Action.h"

namespace engine {

// An action with a known duration; the kind that sequences, spawns and repeats combine.
class FiniteTimeAction : public Action {
public:
    double getDuration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds > 0.0 ? seconds : 0.0; }

protected:
    FiniteTimeAction() = default;

    double duration_ = 0.0;
};

}  // namespace engine
