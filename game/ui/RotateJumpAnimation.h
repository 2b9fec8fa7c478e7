#pragma once

#include "game/ui/FureaiAnimation.h"

// One full turn during a jump of 25 to 200 points, in 0.5 or 1.0 s.
class RotateJumpAnimation : public FureaiAnimation {
public:
    int animTag() const override { return 7; }
    engine::RefPtr<engine::Action> getAction() override;
};
