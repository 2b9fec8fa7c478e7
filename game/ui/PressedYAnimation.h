#pragma once

#include "game/ui/FureaiAnimation.h"

// The hamster is pressed flat under the finger and rocks while the finger stays; it comes back to
// rest only through its finish action.
class PressedYAnimation : public FureaiAnimation {
public:
    int animTag() const override { return 4; }
    engine::RefPtr<engine::Action> getAction() override;
    engine::RefPtr<engine::Action> getFinishAction() override;
};
