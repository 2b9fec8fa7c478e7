/*
 * Binds the back key to a screen's node and turns its release into a screen change or an ad. The
 * binding step registers a keyboard listener that carries the transition number; on release it
 * goes through the key and popup checks, then hands the number to the switch. That switch keeps no
 * state of its own, so it can also be called directly, without those checks.
 */
#include "game/scene/common/BackEventController.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "game/platform/AdManager.h"
#include "game/popup/PopupManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/ScreenNavigator.h"

void BackEventController::setBackEventLisner(engine::Node* node, int transition) {
    if (!node) {
        engine::log("BackEventController::setBackEventLisner: no node to bind the back key to");
        return;
    }
    engine::RefPtr<engine::EventListenerKeyboard> listener =
        engine::EventListenerKeyboard::create();
    // The number is captured by value because the lambda runs long after this call has returned.
    listener->onKeyReleased = [transition](engine::EventKeyboard::KeyCode key, engine::Event*) {
        if (key != engine::EventKeyboard::KeyCode::KEY_BACK) {
            return;
        }
        // Asked at each release, not when binding, so a popup opened later still blocks the
        // transition.
        if (PopupManager::getInstance()->isShowingPopup()) {
            return;
        }
        performTransition(transition);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, node);
}

void BackEventController::performTransition(int transition) {
    const ScreenNavigator* navigator = ScreenNavigator::getInstance();
    switch (transition) {
        case TRANSITION_MAIN:
            navigator->goTo(SCREEN_NAME_MAIN, ScreenArgs::cage());
            break;
        case TRANSITION_MENU:
            navigator->goTo(SCREEN_NAME_MENU);
            break;
        case TRANSITION_HELP:
            navigator->goTo(SCREEN_NAME_HELP);
            break;
        case TRANSITION_HAM_LIST:
            navigator->goTo(SCREEN_NAME_HAM_LIST, ScreenArgs::hamList(true));
            break;
        case TRANSITION_EXIT_AD:
            AdManager::getInstance()->showAid();
            break;
        // The parameter is a plain int, so a number outside the enum can arrive; it is logged and
        // the screen stays.
        default:
            engine::log("BackEventController: unknown transition %d", transition);
            break;
    }
}
