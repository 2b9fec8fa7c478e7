/*
 * Computes a tint's end colour from the node's colour at start, then leaves the fading to TintTo.
 */
#include "engine/action/TintBy.h"

#include <algorithm>

namespace engine {
namespace {

std::uint8_t shifted(std::uint8_t value, int delta) {
    // The sum is an int and is clamped before narrowing: 250 + 10 gives 255, where a bare cast
    // would wrap to 4.
    return static_cast<std::uint8_t>(std::clamp(value + delta, 0, 255));
}

}  // namespace

RefPtr<TintBy> TintBy::create(double duration, int deltaRed, int deltaGreen, int deltaBlue) {
    return RefPtr<TintBy>(new TintBy(duration, deltaRed, deltaGreen, deltaBlue));
}

TintBy::TintBy(double duration, int deltaRed, int deltaGreen, int deltaBlue)
    : TintTo(duration, Color3B()),
      deltaRed_(deltaRed),
      deltaGreen_(deltaGreen),
      deltaBlue_(deltaBlue) {}

void TintBy::startWithTarget(Node* target) {
    TintTo::startWithTarget(target);
    // Replaces the constructor's placeholder colour; start_ is valid only after the base call.
    end_ = Color3B(shifted(start_.r, deltaRed_), shifted(start_.g, deltaGreen_),
                   shifted(start_.b, deltaBlue_));
}

}  // namespace engine
