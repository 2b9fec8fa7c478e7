#pragma once

#include "game/ui/FureaiAnimation.h"

// A squash and stretch that bounces the hamster wider, then taller, back to rest; its length is
// drawn from 0.5 s to 1.0 s.
class BoundXAnimation : public FureaiAnimation {
public:
    int animTag() const override { return 1; }
    engine::RefPtr<engine::Action> getAction() override;
};
