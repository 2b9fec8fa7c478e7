/*
 * Draws one set of random times and turns it into a squash and stretch anchored at the bottom
 * edge, so the sprite's feet stay put while its height changes.
 */
#include "game/ui/BoundYAnimation.h"

#include "engine/action/EaseOut.h"
#include "engine/action/ScaleTo.h"
#include "game/ui/FureaiSteps.h"

engine::RefPtr<engine::Action> BoundYAnimation::getAction() {
    const FureaiSteps::BoundTimes times = FureaiSteps::drawBoundTimes();
    // A total of 1.0 s gives steps of 0.25, 0.5 and 0.25 s: the rest after the squash is split two
    // to one.
    return makeSequence(
        FureaiSteps::kBottomAnchor,
        {engine::EaseOut::create(engine::ScaleTo::create(times.first, 1.05f, 0.8f), 1.3f),
         engine::EaseOut::create(engine::ScaleTo::create(2.0 * times.rest / 3.0, 1.0f, 1.05f),
                                 1.3f),
         engine::ScaleTo::create(times.rest / 3.0, 1.0f, 1.0f)});
}
