/*
 * Gives a screen its back key: a number chosen when the screen is set up decides where the key
 * leads. The listener keeps that number, and only when the key is released is the target scene
 * built and switched to.
 */
#include "game/app/BackEventController.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "game/app/AppKeys.h"
#include "game/app/SceneChange.h"
#include "game/platform/AdManager.h"
#include "game/popup/PopupManager.h"
#include "game/scene/MainScene.h"
#include "game/scene/PendingScreens.h"

void BackEventController::setBackEventLisner(engine::Node* node, int transition) {
    if (!node) {
        engine::log("BackEventController::setBackEventLisner: no node to bind the back key to");
        return;
    }
    // One listener is made per call and bound to the node given, so calling this twice for a node
    // adds a second one.
    engine::RefPtr<engine::EventListenerKeyboard> listener =
        engine::EventListenerKeyboard::create();
    // The number is captured by value, because this call has long returned when the key arrives.
    listener->onKeyReleased = [transition](engine::EventKeyboard::KeyCode key, engine::Event*) {
        if (key != engine::EventKeyboard::KeyCode::KEY_BACK) {
            return;
        }
        // While a popup is showing, the key must not change the scene underneath it.
        if (PopupManager::getInstance()->isShowingPopup()) {
            return;
        }
        performTransition(transition);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, node);
}

void BackEventController::performTransition(int transition) {
    switch (transition) {
        case TRANSITION_MAIN:
            changeScene(MainScene::createScene(false, false), AppKeys::kSceneChangeSeconds);
            break;
        case TRANSITION_MENU:
            changeScene(PendingScreens::createMenuScene(), AppKeys::kSceneChangeSeconds);
            break;
        case TRANSITION_HELP:
            changeScene(PendingScreens::createHelpScene(), AppKeys::kSceneChangeSeconds);
            break;
        case TRANSITION_HAM_LIST:
            changeScene(PendingScreens::createHamListScene(true), AppKeys::kSceneChangeSeconds);
            break;
        // The one known number that changes no scene here.
        case TRANSITION_EXIT_AD:
            AdManager::getInstance()->showAid();
            break;
        default:
            engine::log("BackEventController: unknown transition %d", transition);
            break;
    }
}
