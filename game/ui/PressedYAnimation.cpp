/*
 * Scales to 1.2 wide and 0.85 high in 0.2 s before the shared wobble; press and release both work
 * from the bottom anchor.
 */
#include "game/ui/PressedYAnimation.h"

#include "engine/action/ScaleTo.h"
#include "game/ui/FureaiSteps.h"

namespace {

constexpr double kPressSeconds = 0.2;

}  // namespace

engine::RefPtr<engine::Action> PressedYAnimation::getAction() {
    return makeSequence(
        FureaiSteps::kBottomAnchor,
        {engine::ScaleTo::create(kPressSeconds, 1.2f, 0.85f), FureaiSteps::pressedWobble()});
}

engine::RefPtr<engine::Action> PressedYAnimation::getFinishAction() {
    return makeSequence(FureaiSteps::kBottomAnchor, {FureaiSteps::pressedRelease()});
}
