/*
 * Creates a fade whose end opacity is fixed at 255.
 */
#include "engine/action/FadeIn.h"

namespace engine {

RefPtr<FadeIn> FadeIn::create(double duration) { return RefPtr<FadeIn>(new FadeIn(duration)); }

}  // namespace engine
