/*
 * Listens for results the platform side reports through MessageManager and acts on one of them: a
 * finished Twitter post is tracked and then rewarded. The other callbacks, among them those for
 * ads, purchases and restores, only write to the log here. The request code sent with the post
 * tells from which screen it came.
 */
#include "game/app/NativeReceiver.h"

#include "engine/base/Log.h"
#include "game/platform/MessageManager.h"
#include "game/platform/PlatformConstants.h"
#include "game/platform/TrackingController.h"
#include "game/popup/TwitterInsentive.h"

// The instance is made on the first call, and its constructor does the registering, so no message
// arrives here until someone has called this once.
NativeReceiver* NativeReceiver::getInstance() {
    static NativeReceiver instance;
    return &instance;
}

NativeReceiver::NativeReceiver() { MessageManager::getInstance()->addObserver(this); }

// Undoes the registration, so that the manager does not keep a pointer to a destroyed observer.
NativeReceiver::~NativeReceiver() { MessageManager::getInstance()->removeObserver(this); }

void NativeReceiver::onReviewComplete(int requestCode) {
    engine::log("NativeReceiver::onReviewComplete requestCode:%d", requestCode);
}

void NativeReceiver::onSNSComplete(_snsType type, int requestCode) {
    engine::log("NativeReceiver::onSNSComplete SnsType:%d requestCode:%d", static_cast<int>(type),
                requestCode);
    // Other networks end here, with neither tracking nor reward.
    if (type != SNS_TYPE_TWITTER) {
        return;
    }
    sendTwitterTracking(requestCode);
    grantTwitterInsentive();
}

void NativeReceiver::onAdComplete(_adType type, _adEventType eventType, int requestCode) {
    engine::log("NativeReceiver::onAdComplete AdType:%d AdEventType:%d requestCode:%d",
                static_cast<int>(type), static_cast<int>(eventType), requestCode);
}

void NativeReceiver::onPurchase(std::string productId, int requestCode, bool success) {
    engine::log("NativeReceiver::onPurchase productId:%s requestCode:%d success:%d",
                productId.c_str(), requestCode, success ? 1 : 0);
}

void NativeReceiver::onRestoreFinish(int requestCode) {
    engine::log("NativeReceiver::onRestoreFinish requestCode:%d", requestCode);
}

void NativeReceiver::onIapPrepared(int requestCode, bool success) {
    engine::log("NativeReceiver::onIapPrepared requestCode:%d success:%d", requestCode,
                success ? 1 : 0);
}

// Turns the request code into the tracking event of the screen that posted.
void NativeReceiver::sendTwitterTracking(int requestCode) {
    switch (requestCode) {
        case PlatformConstants::REQUEST_CODE_TWITTER_ALBUM:
            TrackingController::sendEventTracking(EVENT_ALBUM_SNS_TWITTER);
            break;
        case PlatformConstants::REQUEST_CODE_TWITTER_ACTION:
            TrackingController::sendEventTracking(EVENT_ACTION_SNS_TWITTER);
            break;
        case PlatformConstants::REQUEST_CODE_TWITTER_CAMERA:
            TrackingController::sendEventTracking(EVENT_CAMERA_SNS_TWITTER);
            break;
        case PlatformConstants::REQUEST_CODE_TWITTER_FUREAI:
            TrackingController::sendEventTracking(EVENT_FUREAI_SNS_TWITTER);
            break;
        // An unknown code sends no event, but onSNSComplete still goes on to the reward.
        default:
            break;
    }
}

void NativeReceiver::grantTwitterInsentive() { addTwitterInsentive(); }
