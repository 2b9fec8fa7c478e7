/*
 * Draws length, height and turn separately, then runs jump and rotation side by side for the same
 * time, so the turn ends on landing.
 */
#include "game/ui/RotateJumpAnimation.h"

#include <cstdlib>

#include "engine/action/JumpBy.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Spawn.h"
#include "game/ui/FureaiSteps.h"

namespace {

constexpr double kHalfSecond = 0.5;
constexpr int kLengths = 2;  // 0.5 or 1.0 s
constexpr float kHeightStep = 25.0f;
constexpr int kHeights = 8;  // 25 to 200 points

}  // namespace

engine::RefPtr<engine::Action> RotateJumpAnimation::getAction() {
    const double seconds = kHalfSecond * static_cast<double>(1 + lrand48() % kLengths);
    // The factor runs from 1 to 8: a draw of 10 gives 1 + 2 and a height of 75.
    const float height = kHeightStep * static_cast<float>(1 + lrand48() % kHeights);
    const float turn = FureaiSteps::drawFullTurn();
    return makeSequence(
        FureaiSteps::kCentreAnchor,
        {engine::Spawn::create(engine::JumpBy::create(seconds, engine::Vec2::ZERO, height, 1),
                               engine::RotateBy::create(seconds, turn))});
}
