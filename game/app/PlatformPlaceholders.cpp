#include "game/app/PlatformPlaceholders.h"

#include "engine/base/Log.h"

void PlatformPlaceholders::resetReview() {
    engine::log("placeholder: ReviewManager::resetReview()");
}
