/*
 * Keeps the logging helper out of the header, so callers need not include it.
 */
#include "game/app/PlatformPlaceholders.h"

#include "game/scene/common/NotYetBuilt.h"

void PlatformPlaceholders::resetReview() { NotYetBuilt::log("ReviewManager::resetReview()"); }
