#pragma once

#include "game/ui/FureaiAnimation.h"

// A squash and stretch that presses the hamster flat, then lets it spring up, back to rest; its
// length is drawn from 0.5 s to 1.0 s.
class BoundYAnimation : public FureaiAnimation {
public:
    int animTag() const override { return 2; }
    engine::RefPtr<engine::Action> getAction() override;
};
