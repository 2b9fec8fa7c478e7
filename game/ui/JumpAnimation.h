#pragma once

#include "game/ui/FureaiAnimation.h"

// A crouch, a hop of 70 points and a landing squash; 0.85 s, ending where it began.
class JumpAnimation : public FureaiAnimation {
public:
    int animTag() const override { return 5; }
    engine::RefPtr<engine::Action> getAction() override;
};
