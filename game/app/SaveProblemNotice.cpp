#include "game/app/SaveProblemNotice.h"

#include <algorithm>
#include <mutex>

#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "engine/scene/MainThreadQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "game/app/AppKeys.h"
#include "game/popup/PopupManager.h"
#include "game/user/UserData.h"
#include "game/util/Localization.h"

namespace {

engine::RefPtr<SaveProblemNotice> g_instance;
// The loading worker reports failures too; the queue is the frame loop's.
std::mutex g_mutex;

}  // namespace

SaveProblemNotice* SaveProblemNotice::getInstance() {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_instance) {
        g_instance = engine::RefPtr<SaveProblemNotice>(new SaveProblemNotice());
    }
    return g_instance.get();
}

void SaveProblemNotice::destroyInstance() {
    engine::RefPtr<SaveProblemNotice> notice;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        notice = std::move(g_instance);
    }
    if (notice) {
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(notice.get());
        engine::SettingsStore::getInstance()->setWriteFailureHandler(nullptr);
    }
}

void SaveProblemNotice::install() {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    store->setWriteFailureHandler([] { SaveProblemNotice::getInstance()->onWriteFailed(); });
    if (store->salvageReport() && !hasPending()) {
        queue(kSaveSalvagedMessage);
    }
    engine::Director::getInstance()->getScheduler()->scheduleUpdate([this](float) { update(); },
                                                                    this, 0, false);
}

void SaveProblemNotice::onWriteFailed() {
    // What the failed action changed in memory never reached the store; forget it.
    if (UserData::hasInstance()) {
        UserData::getInstance()->load();
    }
    engine::RefPtr<SaveProblemNotice> self(this);
    engine::MainThreadQueue::getInstance()->post([self] { self->queue(kSaveFailedMessage); });
}

bool SaveProblemNotice::hasPending() const { return !pending_.empty(); }

void SaveProblemNotice::queue(const std::string& messageKey) {
    if (std::find(pending_.begin(), pending_.end(), messageKey) == pending_.end()) {
        pending_.push_back(messageKey);
    }
}

void SaveProblemNotice::update() {
    if (pending_.empty()) {
        return;
    }
    PopupManager* popups = PopupManager::getInstance();
    const bool onScreen = popups->isRequested(POPUP_MESSAGE) || popups->getPopup(POPUP_MESSAGE);
    if (shown_) {
        if (onScreen) {
            return;
        }
        shown_ = false;  // taken away by a scene change unread: shown again on the next screen
    }
    if (onScreen || !isPlayScreenShowing()) {
        return;
    }
    engine::RefPtr<SaveProblemNotice> self(this);
    popups->showPopup(
        POPUP_MESSAGE,
        [self](engine::Ref* sender) {
            self->shown_ = false;
            if (!self->pending_.empty()) {
                self->pending_.pop_front();
            }
            PopupManager::getInstance()->onIgnore(sender);
        },
        nullptr, LocalizedString(pending_.front().c_str(), ""));
    shown_ = popups->isRequested(POPUP_MESSAGE);
}

bool SaveProblemNotice::isPlayScreenShowing() const {
    engine::Director* director = engine::Director::getInstance();
    // A popup belongs to the scene a fade leads to; one shown just before a scene change, or
    // on the splash and loading screens, which go by on their own, would be taken away.
    engine::Scene* scene = director->getDestinationScene();
    return scene && !director->isSceneChangePending() &&
           !scene->getChildByTag(AppKeys::kSplashLayerTag) &&
           !scene->getChildByTag(AppKeys::kLoadingLayerTag);
}
