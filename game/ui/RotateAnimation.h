#pragma once

#include "game/ui/FureaiAnimation.h"

// One full turn, left or right, in 0.25, 0.5 or 0.75 s.
class RotateAnimation : public FureaiAnimation {
public:
    int animTag() const override { return 6; }
    engine::RefPtr<engine::Action> getAction() override;
};
