/*
 * Builds a message window from a type number, a text and two callbacks, and runs it as a modal
 * layer. Init makes the frame, moves it if the rectangle ad is wanted, then adds the buttons for
 * the type and the lines of text. The popup number is stored before the buttons are made because
 * they carry it. The ad flag chosen at creation also drives the enter and exit hooks, so the
 * window's position and the ad go together. exec() adds the popup to the running scene under its
 * number, and remove() takes it off the screen.
 */
#include "game/popup/CommonMessagePopup.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/platform/AdManager.h"
#include "game/popup/MessageLayout.h"
#include "game/util/FilePath.h"

namespace {

using namespace PopupConstants;

}  // namespace

engine::RefPtr<CommonMessagePopup> CommonMessagePopup::create(int type, int popupNo, int bodyHeight,
                                                              const std::string& message,
                                                              Callback okCallback,
                                                              Callback cancelCallback,
                                                              bool withRectangleAd) {
    engine::RefPtr<CommonMessagePopup> popup(new CommonMessagePopup());
    return popup->initWithMessage(type, popupNo, bodyHeight, message, std::move(okCallback),
                                  std::move(cancelCallback), withRectangleAd)
               ? popup
               : nullptr;
}

// The short form asks for the rectangle ad, so a caller who does not want it has to use the long
// form and pass false.
engine::RefPtr<CommonMessagePopup> CommonMessagePopup::create(int type, int popupNo, int bodyHeight,
                                                              const std::string& message,
                                                              Callback okCallback,
                                                              Callback cancelCallback) {
    return create(type, popupNo, bodyHeight, message, std::move(okCallback),
                  std::move(cancelCallback), true);
}

bool CommonMessagePopup::initWithMessage(int type, int popupNo, int bodyHeight,
                                         const std::string& message, Callback okCallback,
                                         Callback cancelCallback, bool withRectangleAd) {
    // The frame gets no close callback and no close button of its own, so the buttons of the type
    // are the ones the user sees.
    if (!initWithParameters(bodyHeight, nullptr, false, true)) {
        return false;
    }
    popupNo_ = popupNo;
    withRectangleAd_ = withRectangleAd;
    // Here the caller alone decides about the ad; the tutorial state is not asked, unlike in the
    // camera's popups. With a height of 1136 a quarter is 284, so the window moves by
    // kRectangleAdShift - 284.
    if (withRectangleAd_) {
        const float height = engine::Director::getInstance()->getVisibleSize().height;
        addModalBaseLocalPos(0.0f, kRectangleAdShift - height / 4.0f);
    }
    createButtons(type, std::move(okCallback), std::move(cancelCallback));
    MessageLayout::addMessageLines(getFrameBody(), message);
    return true;
}

// Picks pictures and callbacks by type. The callbacks are moved on, which is fine because a single
// branch runs per call. In each pair the cancel side is passed first and the OK side second, and a
// new type has to keep that order or the answers are swapped.
void CommonMessagePopup::createButtons(int type, Callback okCallback, Callback cancelCallback) {
    engine::Node* body = getFrameBody();
    switch (type) {
        case COMMON_POPUP_TYPE_CANCEL_OK:
            MessageLayout::addButtonPair(body, getFilePath(kButtonNo), std::move(cancelCallback),
                                         getFilePath(kButtonOk), std::move(okCallback), popupNo_);
            break;
        case COMMON_POPUP_TYPE_NO_YES:
            MessageLayout::addButtonPair(body, getFilePath(kButtonNo), std::move(cancelCallback),
                                         getFilePath(kButtonYes), std::move(okCallback), popupNo_);
            break;
        // Both OK types give the same single button here, and a cancel callback passed with them
        // is dropped.
        case COMMON_POPUP_TYPE_OK:
        case COMMON_POPUP_TYPE_OK_2:
            MessageLayout::addSingleButton(body, getFilePath(kButtonOk), std::move(okCallback),
                                           popupNo_);
            break;
        case COMMON_POPUP_TYPE_REVIEW:
            MessageLayout::addButtonPair(body, getFilePath(kButtonReviewLater),
                                         std::move(cancelCallback), getFilePath(kButtonReviewNow),
                                         std::move(okCallback), popupNo_);
            break;
        // An unknown type number also ends up here and gives a window without buttons, with both
        // callbacks dropped.
        default:  // COMMON_POPUP_TYPE_NONE: it stays until its number is removed
            break;
    }
}

void CommonMessagePopup::exec() { addToRunningScene(popupNo_); }

void CommonMessagePopup::remove() { removeFromScreen(); }

void CommonMessagePopup::onEnter() {
    ModalLayer::onEnter();
    // One above the order it was added with: added at 10, it stands at 11. This runs on entering,
    // when that order has already been set.
    setLocalZOrder(getLocalZOrder() + 1);
}

void CommonMessagePopup::onEnterTransitionDidFinish() {
    ModalLayer::onEnterTransitionDidFinish();
    // The ad waits until the transition has ended, so it does not appear over a scene that is
    // still moving in.
    if (withRectangleAd_) {
        AdManager::getInstance()->showRectangle(true);
    }
}

void CommonMessagePopup::onExit() {
    // The same flag as on entering, so a popup that never asked for the ad does not hide one that
    // something else is showing.
    if (withRectangleAd_) {
        AdManager::getInstance()->showRectangle(false);
    }
    ModalLayer::onExit();
}
