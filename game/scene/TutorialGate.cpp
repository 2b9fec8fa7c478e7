/*
 * Compares the saved tutorial state, 0 when none is saved, with the finished value, and logs
 * requests to advance the tutorial.
 */
#include "game/scene/TutorialGate.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/AppKeys.h"

bool TutorialGate::isComplete() {
    return engine::SettingsStore::getInstance()->getIntegerForKey(AppKeys::TUTORIAL_STATE, 0) ==
           AppKeys::TUTORIAL_STATE_FINISHED;
}

void TutorialGate::runNextTutorial() {
    engine::log("TutorialGate: TutorialManager::runNextTutorial() is not built yet");
}
