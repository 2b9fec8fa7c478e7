#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

// Fades to full transparency.
class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(double duration);

protected:
    explicit FadeOut(double duration) : FadeTo(duration, 0) {}
};

}  // namespace engine
