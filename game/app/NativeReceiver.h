#pragma once

#include <string>

#include "game/platform/NativeObserver.h"

// The always-present observer: made with the splash screen, so it is the first in the
// registry, and kept until the process ends. It logs every result and turns a completed
// tweet into its usage report and the day's Twitter bonus.
class NativeReceiver : public NativeObserver {
public:
    static NativeReceiver* getInstance();

    void onReviewComplete(int requestCode) override;
    void onSNSComplete(_snsType type, int requestCode) override;
    void onAdComplete(_adType type, _adEventType eventType, int requestCode) override;
    void onPurchase(std::string productId, int requestCode, bool success) override;
    void onRestoreFinish(int requestCode) override;
    void onIapPrepared(int requestCode, bool success) override;

    NativeReceiver(const NativeReceiver&) = delete;
    NativeReceiver& operator=(const NativeReceiver&) = delete;

private:
    NativeReceiver();
    ~NativeReceiver();

    static void sendTwitterTracking(int requestCode);
    static void grantTwitterInsentive();
};
