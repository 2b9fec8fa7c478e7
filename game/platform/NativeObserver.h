#pragma once

#include <string>

// The values that travel with platform results. The Java side chooses what it sends; the
// game reacts only to the values named here.
enum _snsType : int {
    SNS_TYPE_FACEBOOK = 1,
    SNS_TYPE_LINE = 2,
    SNS_TYPE_TWITTER = 3,
};

enum _adType : int {
    AD_TYPE_ADCOLONY = 1,
};

enum _adEventType : int {
    // The reward movie was watched to its end: the reward is due.
    AD_EVENT_TYPE_COMPLETE = 1,
};

// Everything that wants platform results. Each callback does nothing unless overridden.
// Observers join MessageManager when their screen or popup is entered and leave when it is
// exited; the registry never owns them, so they are never deleted through this interface.
class NativeObserver {
public:
    virtual void onReviewComplete(int requestCode) {}
    virtual void onSNSComplete(_snsType type, int requestCode) {}
    virtual void onAdComplete(_adType type, _adEventType eventType, int requestCode) {}
    virtual void onPurchase(std::string productId, int requestCode, bool success) {}
    virtual void onRestoreFinish(int requestCode) {}
    virtual void onIapPrepared(int requestCode, bool success) {}

protected:
    NativeObserver() = default;
    ~NativeObserver() = default;
};
