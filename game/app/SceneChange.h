#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

// The one way screens replace each other: the running scene's overlay (tag 10000000) and
// every popup go first, then the new scene fades in over `duration` seconds. A null scene
// (a screen that could not be built) changes nothing.
void changeScene(engine::RefPtr<engine::Scene> scene, float duration);
