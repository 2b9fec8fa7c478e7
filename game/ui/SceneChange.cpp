/*
 * Swaps the running scene for a new one through a fade, after clearing what must not outlive the
 * old screen. The null check comes first, so a failed screen leaves overlay and popups alone.
 */
#include "game/ui/SceneChange.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"

namespace {

// Holds a single clean-up, so a later registration replaces the earlier one.
std::function<void()>& beforeChange() {
    static std::function<void()> cleanUp;
    return cleanUp;
}

}  // namespace

void setBeforeSceneChange(std::function<void()> cleanUp) { beforeChange() = std::move(cleanUp); }

void changeScene(engine::RefPtr<engine::Scene> scene, float duration) {
    if (!scene) {
        engine::log("changeScene: no scene to change to; the running scene stays");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    if (running && running->getChildByTag(kSceneOverlayTag)) {
        running->removeChildByTag(kSceneOverlayTag, true);
    }
    // Calling an empty std::function throws, so an unregistered clean-up is skipped.
    if (beforeChange()) {
        beforeChange()();
    }
    director->replaceScene(engine::TransitionFade::create(duration, std::move(scene)));
}
