#include "game/tutorial/TutorialManager.h"

#include <set>

#include "engine/base/Log.h"

namespace {

std::set<std::string>& loggedCalls() {
    static std::set<std::string> calls;
    return calls;
}

}  // namespace

TutorialManager* TutorialManager::getInstance() {
    static TutorialManager instance;
    return &instance;
}

// Each call is one line, so that the screens' moments can be followed in the log.
void TutorialManager::notRunYet(const std::string& call, bool once) const {
    if (once && !loggedCalls().insert(call).second) {
        return;
    }
    engine::log("TutorialManager::%s: the tutorial has no steps yet%s", call.c_str(),
                once ? " (logged once)" : "");
}

void TutorialManager::startTutorial() { notRunYet("startTutorial()"); }

void TutorialManager::runNextTutorial() { notRunYet("runNextTutorial()"); }

void TutorialManager::createWait(float) { notRunYet("createWait(seconds)"); }

void TutorialManager::runNextFureaiTutorial() { notRunYet("runNextFureaiTutorial()"); }

void TutorialManager::createTutorialFureaiTap(engine::Node*) {
    notRunYet("createTutorialFureaiTap(screen)");
}

engine::Node* TutorialManager::getNowPopup() const { return nullptr; }

bool TutorialManager::getNowTouchLocation(engine::Vec2&) const {
    notRunYet("getNowPopup() touch");
    return false;
}

void TutorialManager::removePopup() { notRunYet("removePopup()"); }

// Every tab press of the editor asks; the first one shows it is reached.
void TutorialManager::removePointing() { notRunYet("removePointing()", true); }

void TutorialManager::createAlbumBtnPointing(engine::Node*) {
    notRunYet("createAlbumBtnPointing(button)");
}

void TutorialManager::resetLogOnce() { loggedCalls().clear(); }
