#include "game/app/SaveFailureNotice.h"

#include "engine/platform/SettingsStore.h"
#include "engine/scene/MainThreadQueue.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/util/Localization.h"

namespace {

void showNotice() {
    PopupManager::getInstance()->showPopup(POPUP_MESSAGE, nullptr, nullptr,
                                           LocalizedString(SaveFailureNotice::kMessageKey, ""));
}

}  // namespace

void SaveFailureNotice::install() {
    // Writes also come from the loading worker; the popup is shown on the frame loop.
    engine::SettingsStore::setWriteFailureHandler(
        [](const std::string&) { engine::MainThreadQueue::getInstance()->post(showNotice); });
}

void SaveFailureNotice::uninstall() { engine::SettingsStore::setWriteFailureHandler(nullptr); }
