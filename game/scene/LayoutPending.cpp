/*
 * Answers the layout editor's tutorial calls with log lines and has no other effect on the game.
 */
#include "game/scene/LayoutPending.h"

#include "engine/base/Log.h"

void LayoutPending::runNextTutorial() {
    engine::log("pending: TutorialManager::runNextTutorial() from the layout editor");
}

void LayoutPending::removePointing() {
    // Every tab press asks; one line shows the call is reached.
    static bool logged = false;
    if (!logged) {
        logged = true;
        engine::log(
            "pending: TutorialManager::removePointing() from the layout editor (logged once)");
    }
}

bool LayoutPending::getTutorialTouchLocation(engine::Vec2&) {
    engine::log("pending: TutorialManager::getNowPopup() touch for the layout editor; none");
    // `location` is left unwritten, so a caller must check the result before reading it.
    return false;
}
