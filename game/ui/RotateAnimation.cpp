/*
 * Draws a random length and a random full turn for each action and rotates about the centre.
 */
#include "game/ui/RotateAnimation.h"

#include <cstdlib>

#include "engine/action/RotateBy.h"
#include "game/ui/FureaiSteps.h"

namespace {

constexpr double kQuarterSecond = 0.25;
constexpr int kLengths = 3;  // 0.25, 0.5 or 0.75 s

}  // namespace

engine::RefPtr<engine::Action> RotateAnimation::getAction() {
    // lrand48() is never negative, so the factor is 1 to 3: a draw of 5 gives 1 + 2, or 0.75 s.
    const double seconds = kQuarterSecond * static_cast<double>(1 + lrand48() % kLengths);
    const float turn = FureaiSteps::drawFullTurn();
    return makeSequence(FureaiSteps::kCentreAnchor, {engine::RotateBy::create(seconds, turn)});
}
