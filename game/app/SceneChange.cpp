/*
 * Replaces the running scene behind a fade, first clearing what lies on top of the old one. The
 * null test precedes the clearing, so a scene that could not be built costs neither overlay nor
 * popups.
 */
#include "game/app/SceneChange.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "game/app/AppKeys.h"
#include "game/popup/PopupManager.h"

void changeScene(engine::RefPtr<engine::Scene> scene, float duration) {
    if (!scene) {
        engine::log("changeScene: no scene to change to; the running scene stays");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    if (running && running->getChildByTag(AppKeys::kSceneOverlayTag)) {
        running->removeChildByTag(AppKeys::kSceneOverlayTag, true);
    }
    PopupManager::getInstance()->removeAllPopup();
    // The reference is handed on here, so `scene` must not be used after this line.
    director->replaceScene(engine::TransitionFade::create(duration, std::move(scene)));
}
