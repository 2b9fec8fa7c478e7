/*
 * Passes the cage's petting requests straight on to the popup manager singleton and keeps no
 * state.
 */
#include "game/scene/cage/CagePettingEntry.h"

#include "game/popup/PopupManager.h"

void CagePettingEntry::showFureaiPopup(int hamsterId) {
    PopupManager::getInstance()->showFureaiPopup(hamsterId);
}

void CagePettingEntry::showFureaiHamSelectPopup(const std::vector<int>& actionIds) {
    PopupManager::getInstance()->showFureaiHamSelectPopup(actionIds);
}
