/*
 * Scales to 0.95 wide and 1.2 high in 0.2 s before the shared wobble; press and release use the
 * same bottom anchor, so the feet stay put.
 */
#include "game/ui/PressedXAnimation.h"

#include "engine/action/ScaleTo.h"
#include "game/ui/FureaiSteps.h"

namespace {

constexpr double kPressSeconds = 0.2;

}  // namespace

engine::RefPtr<engine::Action> PressedXAnimation::getAction() {
    return makeSequence(
        FureaiSteps::kBottomAnchor,
        {engine::ScaleTo::create(kPressSeconds, 0.95f, 1.2f), FureaiSteps::pressedWobble()});
}

engine::RefPtr<engine::Action> PressedXAnimation::getFinishAction() {
    return makeSequence(FureaiSteps::kBottomAnchor, {FureaiSteps::pressedRelease()});
}
