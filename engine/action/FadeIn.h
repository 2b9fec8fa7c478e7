#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

// Fades to full opacity.
class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(double duration);

protected:
    explicit FadeIn(double duration) : FadeTo(duration, 255) {}
};

}  // namespace engine
