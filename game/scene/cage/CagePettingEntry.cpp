#include "game/scene/cage/CagePettingEntry.h"

#include <string>

#include "game/scene/common/NotYetBuilt.h"

void CagePettingEntry::showFureaiPopup(int hamsterId) {
    NotYetBuilt::log("PopupManager::showFureaiPopup(" + std::to_string(hamsterId) + ")");
}

void CagePettingEntry::showFureaiHamSelectPopup(const std::vector<int>& actionIds) {
    std::string ids;
    for (size_t i = 0; i < actionIds.size(); ++i) {
        ids += (i > 0 ? ", " : "") + std::to_string(actionIds[i]);
    }
    NotYetBuilt::log("PopupManager::showFureaiHamSelectPopup([" + ids + "])");
}
