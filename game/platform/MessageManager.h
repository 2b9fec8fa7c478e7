#pragma once

#include <list>
#include <string>
#include <vector>

#include "game/platform/NativeObserver.h"

// The registry of platform observers, in joining order. It owns its entries, never the
// observers. Results are handed to every observer synchronously, first joined first.
class MessageManager {
public:
    static MessageManager* getInstance();

    // Appends the observer (no check for duplicates).
    void addObserver(NativeObserver* observer);
    // Removes every entry of the observer. Safe during a fan-out: an observer that left is
    // not called again, also not later in the same fan-out.
    void removeObserver(NativeObserver* observer);
    std::vector<NativeObserver*> getObservers() const;

    // The fan-out of each result.
    void notifyReviewComplete(int requestCode);
    void notifySNSComplete(_snsType type, int requestCode);
    void notifyAdComplete(_adType type, _adEventType eventType, int requestCode);
    void notifyPurchase(const std::string& productId, int requestCode, bool success);
    void notifyRestoreFinish(int requestCode);
    void notifyIapPrepared(int requestCode, bool success);

    MessageManager(const MessageManager&) = delete;
    MessageManager& operator=(const MessageManager&) = delete;

private:
    MessageManager() = default;
    ~MessageManager() = default;

    template <typename Call>
    void forEachObserver(const Call& call);
    void removeLeftEntries();

    // A left observer's entry holds null until no fan-out walks the list any more.
    std::list<NativeObserver*> observers_;
    int walking_ = 0;
};
