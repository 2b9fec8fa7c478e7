/*
 * Compares the running version code with the stored one and, when it is higher, stores it and
 * resets the review prompt.
 */
#include "game/platform/VersionUpManager.h"

#include "engine/platform/SettingsStore.h"
#include "game/platform/CommonBridge.h"
#include "game/platform/ReviewManager.h"
#include "game/util/UtilKeys.h"

bool VersionUpManager::checkVersionUp() {
    const int versionCode = CommonBridge::getVersionCode();
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    // A missing entry reads as 0, so a first start with a positive code also counts as new; an
    // equal or lower code changes nothing.
    if (store->getIntegerForKey(UtilKeys::OLD_VERSION, 0) >= versionCode) {
        return false;
    }
    store->setIntegerForKey(UtilKeys::OLD_VERSION, versionCode);
    resetReview();
    return true;
}

void VersionUpManager::resetReview() { ReviewManager::getInstance()->resetReview(); }
