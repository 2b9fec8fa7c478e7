#pragma once

#include "engine/action/FiniteTimeAction.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

// Pieces the petting animations share: their anchors, the random length of a bound, and the
// wobble and release of the two pressed reactions.
namespace FureaiSteps {

const engine::Vec2 kBottomAnchor(0.5f, 0.0f);
const engine::Vec2 kCentreAnchor(0.5f, 0.5f);

// The times of a bound: its whole length T (0.5 to 1.0 in tenths, drawn with lrand48), the
// squash that opens it (2T/5, at most 0.25) and what is left.
struct BoundTimes {
    double total = 0.0;
    double first = 0.0;
    double rest = 0.0;
};
BoundTimes drawBoundTimes();
BoundTimes boundTimesFor(double total);

// ±360 degrees, the sign from one lrand48 draw: odd turns left.
float drawFullTurn();

// The pressed hamster rocks -4, +8, -4 degrees, for as long as the finger stays.
engine::RefPtr<engine::FiniteTimeAction> pressedWobble();
// Back to scale 1 and upright in 0.2 s.
engine::RefPtr<engine::FiniteTimeAction> pressedRelease();

// Scale and move (and optionally rotate to an angle) together in one time.
engine::RefPtr<engine::FiniteTimeAction> scaleMove(double seconds, float scaleX, float scaleY,
                                                   const engine::Vec2& move);
engine::RefPtr<engine::FiniteTimeAction> scaleMoveTurn(double seconds, float scaleX, float scaleY,
                                                       const engine::Vec2& move, float angle);

}  // namespace FureaiSteps
