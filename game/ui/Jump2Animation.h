#pragma once

#include "game/ui/FureaiAnimation.h"

// Two leaning hops, right then left, with squashes between; 1.08 s, ending where it began.
class Jump2Animation : public FureaiAnimation {
public:
    int animTag() const override { return 8; }
    engine::RefPtr<engine::Action> getAction() override;
};
