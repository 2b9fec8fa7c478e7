/*
 * Defines the named colours and the Color4B to Color3B conversion, which needs both types complete
 * and so cannot sit inside Color3B.
 */
#include "engine/base/Color.h"

namespace engine {

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);

Color3B::Color3B(const Color4B& color) : r(color.r), g(color.g), b(color.b) {}

}  // namespace engine
