#pragma once

#include "game/ui/FureaiAnimation.h"

// The hamster stretches up under the finger and rocks while the finger stays; it comes back to rest
// only through its finish action.
class PressedXAnimation : public FureaiAnimation {
public:
    int animTag() const override { return 3; }
    engine::RefPtr<engine::Action> getAction() override;
    engine::RefPtr<engine::Action> getFinishAction() override;
};
