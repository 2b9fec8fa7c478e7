/*
 * Builds a single endless action on the given node: four turns of 0.2 s and the rest, 2.8 s a
 * round.
 */
#include "game/scene/common/CloverWiggle.h"

#include "engine/action/DelayTime.h"
#include "engine/action/EaseOut.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr float kPauseSeconds = 2.0f;

}  // namespace

void CloverWiggle::start(engine::Node* clover) {
    // RotateTo takes absolute angles, so the swing goes to 10, 6, 10 and 0 degrees, and every
    // round ends upright where the next one begins.
    clover->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseOut::create(engine::RotateTo::create(kTurnSeconds, 10.0f), 1.5f),
        engine::RotateTo::create(kTurnSeconds, 6.0f), engine::RotateTo::create(kTurnSeconds, 10.0f),
        engine::EaseOut::create(engine::RotateTo::create(kTurnSeconds, 0.0f), 1.2f),
        engine::DelayTime::create(kPauseSeconds))));
}
