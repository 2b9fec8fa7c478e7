/*
 * Fades a node's colour by interpolating red, green and blue separately from the colour read at
 * start. The last update writes the end colour itself.
 */
#include "engine/action/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

std::uint8_t mix(std::uint8_t from, std::uint8_t to, double time) {
    // Works in double so that falling channels go through negative differences, then rounds to
    // nearest: 200 to 100 at 0.25 gives 175, and 0 to 255 at 0.5 gives 128.
    return static_cast<std::uint8_t>(std::lround(from + (static_cast<double>(to) - from) * time));
}

}  // namespace

RefPtr<TintTo> TintTo::create(double duration, std::uint8_t red, std::uint8_t green,
                              std::uint8_t blue) {
    return RefPtr<TintTo>(new TintTo(duration, Color3B(red, green, blue)));
}

TintTo::TintTo(double duration, const Color3B& color) : ActionInterval(duration), end_(color) {}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintTo::update(double time) {
    if (!target_) {
        return;
    }
    if (time >= 1.0) {
        target_->setColor(end_);
        return;
    }
    target_->setColor(Color3B(mix(start_.r, end_.r, time), mix(start_.g, end_.g, time),
                              mix(start_.b, end_.b, time)));
}

}  // namespace engine
