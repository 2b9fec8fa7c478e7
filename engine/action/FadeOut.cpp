/*
 * Creates a fade whose end opacity is fixed at 0.
 */
#include "engine/action/FadeOut.h"

namespace engine {

RefPtr<FadeOut> FadeOut::create(double duration) { return RefPtr<FadeOut>(new FadeOut(duration)); }

}  // namespace engine
