/*
 * Supplies the petting reactions with random lengths and turns and with ready-made action groups,
 * holding no state but that of the lrand48 generator. Each call builds new actions, which the
 * reactions then chain into their own sequences.
 */
#include "game/ui/FureaiSteps.h"

#include <algorithm>
#include <cstdlib>

#include "engine/action/MoveBy.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateBy.h"
#include "engine/action/RotateTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"

namespace {

constexpr int kBoundLengths = 6;  // 0.5 s to 1.0 s
constexpr double kShortestBound = 0.5;
constexpr double kBoundStep = 0.1;
constexpr double kLongestSquash = 0.25;
constexpr unsigned kWobbleRepeats = 1u << 30;  // until the finger is lifted
constexpr float kWobbleAngle = 4.0f;
constexpr double kWobbleQuarter = 0.1;
constexpr double kPressSeconds = 0.2;

}  // namespace

namespace FureaiSteps {

BoundTimes boundTimesFor(double total) {
    BoundTimes times;
    times.total = total;
    // The cap takes hold above 0.625 s. A total of 0.5 splits into 0.2 and 0.3; a total of 1.0
    // would give 0.4 but is held to 0.25, leaving 0.75.
    times.first = std::min(2.0 * total / 5.0, kLongestSquash);
    times.rest = total - times.first;
    return times;
}

BoundTimes drawBoundTimes() {
    // The remainder runs from 0 to 5, so the longest bound is 0.5 + 0.1 * 5 = 1.0 s.
    return boundTimesFor(kShortestBound +
                         kBoundStep * static_cast<double>(lrand48() % kBoundLengths));
}

float drawFullTurn() { return lrand48() % 2 == 1 ? -360.0f : 360.0f; }

engine::RefPtr<engine::FiniteTimeAction> pressedWobble() {
    // The relative turns add up to zero, so the angle does not drift however often the round
    // repeats. The middle turn covers twice the angle in twice the time, which keeps the speed
    // even; one round lasts 0.4 s.
    return engine::Repeat::create(
        engine::Sequence::create(engine::RotateBy::create(kWobbleQuarter, -kWobbleAngle),
                                 engine::RotateBy::create(2 * kWobbleQuarter, 2 * kWobbleAngle),
                                 engine::RotateBy::create(kWobbleQuarter, -kWobbleAngle)),
        kWobbleRepeats);
}

engine::RefPtr<engine::FiniteTimeAction> pressedRelease() {
    // Both parts aim at fixed values, so the release ends upright at scale 1 from whatever angle
    // the wobble was stopped at.
    return engine::Spawn::create(engine::ScaleTo::create(kPressSeconds, 1.0f, 1.0f),
                                 engine::RotateTo::create(kPressSeconds, 0.0f));
}

engine::RefPtr<engine::FiniteTimeAction> scaleMove(double seconds, float scaleX, float scaleY,
                                                   const engine::Vec2& move) {
    // The move is relative while the scale is absolute: a reaction comes back to its starting
    // place only if its moves add up to zero.
    return engine::Spawn::create(engine::ScaleTo::create(seconds, scaleX, scaleY),
                                 engine::MoveBy::create(seconds, move));
}

engine::RefPtr<engine::FiniteTimeAction> scaleMoveTurn(double seconds, float scaleX, float scaleY,
                                                       const engine::Vec2& move, float angle) {
    // The turn is to an absolute angle, so a later step given 0 stands the sprite upright whatever
    // came before.
    return engine::Spawn::create(engine::ScaleTo::create(seconds, scaleX, scaleY),
                                 engine::MoveBy::create(seconds, move),
                                 engine::RotateTo::create(seconds, angle));
}

}  // namespace FureaiSteps
