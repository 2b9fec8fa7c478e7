#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

// The fade of every screen change.
constexpr float kSceneChangeSeconds = 0.5f;
// A direct child of the running scene that changeScene takes away before the change (the
// footer banner placeholder of the screens).
constexpr int kSceneOverlayTag = 10000000;

// The one way screens replace each other: the running scene's overlay (tag 10000000) and
// every popup go first, then the new scene fades in over `duration` seconds. A null scene
// (a screen that could not be built) changes nothing.
void changeScene(engine::RefPtr<engine::Scene> scene, float duration);

// What must go before any screen change besides the overlay. The popup layer sits above this
// one and registers its clean-up (every popup removed) when it starts.
void setBeforeSceneChange(std::function<void()> cleanUp);
