/*
 * Keeps a list of observers and passes each platform result to them through one shared loop,
 * forEachObserver. Callbacks may add or remove observers while that loop runs, so walking_ counts
 * the loops in progress. While it is above zero, removal only nulls entries, and the outermost
 * loop erases them when it ends.
 */
#include "game/platform/MessageManager.h"

#include <algorithm>

MessageManager* MessageManager::getInstance() {
    static MessageManager instance;
    return &instance;
}

void MessageManager::addObserver(NativeObserver* observer) {
    // Null is the mark of a removed entry, so it must not enter the list as an observer.
    if (observer) {
        observers_.push_back(observer);
    }
}

void MessageManager::removeObserver(NativeObserver* observer) {
    // Erasing the entry a loop stands on would invalidate its iterator; overwriting it with null
    // keeps the iterator usable.
    if (walking_ > 0) {
        std::replace(observers_.begin(), observers_.end(), observer,
                     static_cast<NativeObserver*>(nullptr));
    } else {
        observers_.remove(observer);
    }
}

std::vector<NativeObserver*> MessageManager::getObservers() const {
    std::vector<NativeObserver*> observers;
    for (NativeObserver* observer : observers_) {
        if (observer) {
            observers.push_back(observer);
        }
    }
    return observers;
}

template <typename Call>
void MessageManager::forEachObserver(const Call& call) {
    // A count rather than a flag, because a callback may trigger another notification: walking_
    // then goes 1, 2, 1, 0. The inner loop ends at 1 and leaves the nulled entries to the outer
    // one, which may be standing on one of them. An observer appended by a callback is still
    // reached in the same pass.
    ++walking_;
    // List iterators stay valid while entries are appended or nulled, so the next entry is
    // read after each call returns, as the list then stands.
    for (auto entry = observers_.begin(); entry != observers_.end(); ++entry) {
        if (*entry) {
            call(*entry);
        }
    }
    if (--walking_ == 0) {
        removeLeftEntries();
    }
}

void MessageManager::removeLeftEntries() { observers_.remove(nullptr); }

void MessageManager::notifyReviewComplete(int requestCode) {
    forEachObserver([&](NativeObserver* observer) { observer->onReviewComplete(requestCode); });
}

void MessageManager::notifySNSComplete(_snsType type, int requestCode) {
    forEachObserver([&](NativeObserver* observer) { observer->onSNSComplete(type, requestCode); });
}

void MessageManager::notifyAdComplete(_adType type, _adEventType eventType, int requestCode) {
    forEachObserver(
        [&](NativeObserver* observer) { observer->onAdComplete(type, eventType, requestCode); });
}

void MessageManager::notifyPurchase(const std::string& productId, int requestCode, bool success) {
    // Each observer is handed its own copy of the product id.
    forEachObserver(
        [&](NativeObserver* observer) { observer->onPurchase(productId, requestCode, success); });
}

void MessageManager::notifyRestoreFinish(int requestCode) {
    forEachObserver([&](NativeObserver* observer) { observer->onRestoreFinish(requestCode); });
}

void MessageManager::notifyIapPrepared(int requestCode, bool success) {
    forEachObserver(
        [&](NativeObserver* observer) { observer->onIapPrepared(requestCode, success); });
}
