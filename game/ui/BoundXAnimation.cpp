/*
 * Draws new times on each call and builds a sequence that narrows to 0.8, stretches to 1.12 high
 * and eases back to normal size.
 */
#include "game/ui/BoundXAnimation.h"

#include "engine/action/EaseIn.h"
#include "engine/action/EaseOut.h"
#include "engine/action/ScaleTo.h"
#include "game/ui/FureaiSteps.h"

engine::RefPtr<engine::Action> BoundXAnimation::getAction() {
    const FureaiSteps::BoundTimes times = FureaiSteps::drawBoundTimes();
    // The rest is split one to two: 0.6 s gives 0.2 s of stretch and 0.4 s of return.
    return makeSequence(
        FureaiSteps::kBottomAnchor,
        {engine::EaseOut::create(engine::ScaleTo::create(times.first, 0.8f, 1.05f), 1.2f),
         engine::ScaleTo::create(times.rest / 3.0, 0.85f, 1.12f),
         engine::EaseIn::create(engine::ScaleTo::create(2.0 * times.rest / 3.0, 1.0f, 1.0f),
                                1.2f)});
}
