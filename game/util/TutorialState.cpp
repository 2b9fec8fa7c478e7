/*
 * Reads and writes the tutorial's progress directly in the settings store; no copy is held here,
 * so each question goes to the store.
 */
#include "game/util/TutorialState.h"

#include "engine/platform/SettingsStore.h"

namespace {

engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

}  // namespace

int TutorialState::getState() {
    return store()->getIntegerForKey(kStateKey, TUTORIAL_STATE_NOT_STARTED);
}

void TutorialState::setState(int state) { store()->setIntegerForKey(kStateKey, state); }

bool TutorialState::isFinished() { return isFinished(getState()); }

// Has its own key, independent of the main script's checkpoint.
bool TutorialState::isFureaiFinished() { return store()->getBoolForKey(kFureaiFinishedKey, false); }

void TutorialState::setFureaiFinished(bool finished) {
    store()->setBoolForKey(kFureaiFinishedKey, finished);
}
