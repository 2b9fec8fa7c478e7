/*
 * Prepares the state shared by the camera's photo popups and ties the rectangle ad to their time
 * on screen. Init settles one flag: either the window was moved and the ad is wanted, or neither.
 * The enter and exit hooks go by that flag and do not ask about the tutorial again, so a tutorial
 * that ends meanwhile cannot split the pair.
 */
#include "game/popup/CameraPhotoPopup.h"

#include "game/platform/AdManager.h"
#include "game/popup/CameraPopupLayout.h"

bool CameraPhotoPopup::initWithPhoto(int popupNo, int bodyHeight, Callback closeCallback,
                                     bool withCloseButton, const std::string& photoPath,
                                     engine::Node* target) {
    if (!initWithParameters(bodyHeight, std::move(closeCallback), withCloseButton, true)) {
        return false;
    }
    popupNo_ = popupNo;
    photoPath_ = photoPath;
    target_ = target;
    withRectangleAd_ = CameraPopupLayout::makeRoomForRectangleAd(this);
    return true;
}

void CameraPhotoPopup::remove() { removeFromScreen(); }

void CameraPhotoPopup::onEnter() {
    ModalLayer::onEnter();
    setLocalZOrder(getLocalZOrder() + 1);
}

void CameraPhotoPopup::onEnterTransitionDidFinish() {
    ModalLayer::onEnterTransitionDidFinish();
    if (withRectangleAd_) {
        AdManager::getInstance()->showRectangle(true);
    }
}

void CameraPhotoPopup::onExit() {
    // The ad is hidden before the base class takes the layer out.
    if (withRectangleAd_) {
        AdManager::getInstance()->showRectangle(false);
    }
    ModalLayer::onExit();
}
