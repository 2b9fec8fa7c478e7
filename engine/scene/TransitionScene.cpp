/*
 * Holds the old and the new scene while one replaces the other, and draws whichever the two shown
 * flags select. The director hands over the old scene, onEnter() turns events off and starts the
 * subclass's effect, and finish() reports back to the director. initWithDuration() must have
 * succeeded first, because onEnter() needs a new scene.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {

bool TransitionScene::initWithDuration(double duration, RefPtr<Scene> scene) {
    if (!scene) {
        log("TransitionScene: the scene to show is null");
        return false;
    }
    if (!Scene::init()) {
        return false;
    }
    // Negative and NaN durations become 0.
    duration_ = duration > 0.0 ? duration : 0.0;
    inScene_ = std::move(scene);
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getEventDispatcher()->setEnabled(false);
    setShown(true, false);
    if (outScene_) {
        outScene_->onExitTransitionDidStart();
    }
    inScene_->onEnter();
    startEffect();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // The new scene is kept, so getInScene() still works after cleanup.
    outScene_ = nullptr;
}

void TransitionScene::finish() {
    setShown(false, true);
    Director::getInstance()->transitionDidFinish(this);
}

void TransitionScene::setShown(bool outShown, bool inShown) {
    outShown_ = outShown;
    inShown_ = inShown;
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (outShown_ && outScene_) {
        outScene_->visit(renderer, parentTransform);
    }
    if (inShown_) {
        inScene_->visit(renderer, parentTransform);
    }
    Scene::visit(renderer, parentTransform);
}

void TransitionScene::visitInDrawOrder(const std::function<void(Node*)>& visitor) {
    if (outShown_ && outScene_) {
        outScene_->visitInDrawOrder(visitor);
    }
    if (inShown_) {
        inScene_->visitInDrawOrder(visitor);
    }
    // Same order as visit(), so what is drawn on top also comes last here.
    Scene::visitInDrawOrder(visitor);
}

}  // namespace engine
