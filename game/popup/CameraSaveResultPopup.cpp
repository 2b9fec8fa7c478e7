/*
 * Shows a kept photo and offers to share it. Init builds the frame, message and photo, then takes
 * one of two ways: with the tutorial finished it adds the share bar, otherwise it disables the
 * close button. Each share button leads to a handler that passes the post to SocialBridge. While
 * the popup is in the scene it is registered as an observer, and a completed tweet comes back
 * through onSNSComplete(), which hides the bonus badge. Closing calls the owner's callback,
 * removes the popup and then asks for the review prompt.
 */
#include "game/popup/CameraSaveResultPopup.h"

#include "engine/platform/SettingsStore.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "game/platform/MessageManager.h"
#include "game/platform/PlatformConstants.h"
#include "game/platform/ReviewManager.h"
#include "game/platform/SnsPostText.h"
#include "game/platform/SocialBridge.h"
#include "game/platform/TrackingController.h"
#include "game/popup/CameraPopupLayout.h"
#include "game/popup/PopupManager.h"
#include "game/ui/CustomMenu.h"
#include "game/user/UserDataKeys.h"
#include "game/util/FilePath.h"

namespace {

constexpr const char* kFacebookIcon = "Common/icon_fb.png";
constexpr const char* kInstagramIcon = "Common/icon_instagram.png";
constexpr const char* kLineIcon = "Common/icon_line.png";
constexpr const char* kTwitterIcon = "Common/icon_tw.png";
constexpr const char* kTwitterBonus = "Common/icon_tw_bonus.png";

constexpr float kShareBarY = 48.0f;  // above the bottom of the window's body
constexpr float kCentreGap = 23.0f;  // half the gap in the middle of the bar
// Twice kCentreGap, so the gap in the middle of the bar is as wide as the gaps on either side of
// it.
constexpr float kButtonGap = 46.0f;  // between neighbouring buttons, edge to edge
// On the Twitter button's upper corner, clear of the message line.
const engine::Vec2 kTwitterBonusAt(500.0f, 100.0f);

// The code goes out with the post, but onSNSComplete() decides by the network type and does not
// read it.
constexpr int kRequestFacebook = 100;
constexpr int kRequestInstagram = 101;
constexpr int kRequestLine = 102;

}  // namespace

// These are separate from the statics of the same names in CameraSaveConfirmPopup, so building one
// kind of popup leaves the other's values alone.
int CameraSaveResultPopup::_tag = 0;
std::string CameraSaveResultPopup::str_param;
int CameraSaveResultPopup::int_param = 0;

engine::RefPtr<CameraSaveResultPopup> CameraSaveResultPopup::create(int popupNo, int bodyHeight,
                                                                    const std::string& message,
                                                                    const std::string& photoPath,
                                                                    engine::Node* target,
                                                                    Closed onClosed) {
    engine::RefPtr<CameraSaveResultPopup> popup(new CameraSaveResultPopup());
    return popup->initWithPhoto(popupNo, bodyHeight, message, photoPath, target,
                                std::move(onClosed))
               ? popup
               : nullptr;
}

bool CameraSaveResultPopup::initWithPhoto(int popupNo, int bodyHeight, const std::string& message,
                                          const std::string& photoPath, engine::Node* target,
                                          Closed onClosed) {
    // The close button runs onCancelBtn(), so closing the window goes through the callback and the
    // review prompt as well.
    if (!CameraPhotoPopup::initWithPhoto(
            popupNo, bodyHeight, [this](engine::Ref* sender) { onCancelBtn(sender); }, true,
            photoPath, target)) {
        return false;
    }
    onClosed_ = std::move(onClosed);
    _tag = popupNo;
    str_param = photoPath;
    int_param = 0;
    CameraPopupLayout::addFirstMessageLine(this, message);
    CameraPopupLayout::addPhoto(this, getPhotoPath());
    if (CameraPopupLayout::isTutorialFinished()) {
        createShareBar();
    } else {
        // The tour closes this popup itself.
        setEnableCloseBtn(false);
    }
    return true;
}

// Lays the buttons out from the middle of the body: Facebook and then Instagram to the left, LINE
// and then Twitter to the right. With four buttons 100 wide the centres are at -73, -219, 73 and
// 219 from the middle.
void CameraSaveResultPopup::createShareBar() {
    engine::Node* body = getFrameBody();
    if (!body) {
        return;
    }
    const float bodyWidth = body->getContentSize().width;
    engine::RefPtr<engine::Node> bar = engine::Node::create();
    bar->setPosition(bodyWidth / 2.0f, kShareBarY);
    body->addChild(bar, 1, kShareBarTag);

    struct Button {
        const char* icon;
        int tag;
        void (CameraSaveResultPopup::*handler)(engine::Ref*);
    };
    // The order matters: Instagram's place needs Facebook's width and Twitter's needs LINE's, so
    // the inner button of each side has to come first.
    const Button buttons[] = {
        {kFacebookIcon, SHARE_FACEBOOK, &CameraSaveResultPopup::onFacebookBtn},
        {kInstagramIcon, SHARE_INSTAGRAM, &CameraSaveResultPopup::onInstagramBtn},
        {kLineIcon, SHARE_LINE, &CameraSaveResultPopup::onLineBtn},
        {kTwitterIcon, SHARE_TWITTER, &CameraSaveResultPopup::onTwitterBtn},
    };
    float twitterHeight = 0.0f;
    float facebookWidth = 0.0f;
    float lineWidth = 0.0f;
    for (const Button& share : buttons) {
        // The handler is copied into the lambda because the table is local and is gone by the time
        // a button is pressed.
        const auto handler = share.handler;
        engine::RefPtr<CustomMenu> button =
            CustomMenu::create(getFilePath(share.icon),
                               [this, handler](engine::Ref* sender) { (this->*handler)(sender); });
        // A button that cannot be made is left out and its width stays 0, so the outer button on
        // that side moves inwards by that width but keeps the kButtonGap.
        if (!button) {
            continue;
        }
        const engine::Size size = button->getRect().size;
        float x = 0.0f;
        switch (share.tag) {
            case SHARE_FACEBOOK:
                facebookWidth = size.width;
                x = -kCentreGap - size.width / 2.0f;
                break;
            case SHARE_INSTAGRAM:
                x = -kCentreGap - facebookWidth - kButtonGap - size.width / 2.0f;
                break;
            case SHARE_LINE:
                lineWidth = size.width;
                x = kCentreGap + size.width / 2.0f;
                break;
            default:
                twitterHeight = size.height;
                x = kCentreGap + lineWidth + kButtonGap + size.width / 2.0f;
                break;
        }
        // Half its own height up puts each button's lower edge on the bar's origin, so buttons of
        // different heights share a bottom line.
        button->setPosition(x, size.height / 2.0f);
        button->setIndexTag(getPopupNo());
        bar->addChild(button->getMenu(), 0, share.tag);
    }
    // Lowers the bar so that the Twitter button's centre lies at kShareBarY. With a height of 80
    // the bar goes to 48 - 40 = 8, and the button's centre is 40 above that, at 48. If the Twitter
    // button is absent the bar stays at 48.
    bar->setPositionY(bar->getPositionY() - twitterHeight / 2.0f);

    if (engine::RefPtr<engine::Sprite> bonus = engine::Sprite::create(getFilePath(kTwitterBonus))) {
        // The badge is a child of the body and not of the bar, so this is a fixed point in the
        // window and does not follow the button widths.
        bonus->setPosition(kTwitterBonusAt);
        // The stored flag is read once, when the bar is built; a missing key counts as not posted,
        // so the badge shows.
        bonus->setVisible(!engine::SettingsStore::getInstance()->getBoolForKey(
            UserDataKeys::IS_SNS_TWITTER_POSTED, false));
        body->addChild(bonus, 2, kTwitterBonusTag);
    }
}

// Null when there is no frame body or when the bar was never built, as during the tutorial.
engine::Node* CameraSaveResultPopup::getShareBar() const {
    engine::Node* body = getFrameBody();
    return body ? body->getChildByTag(kShareBarTag) : nullptr;
}

engine::Node* CameraSaveResultPopup::getTwitterBonus() const {
    engine::Node* body = getFrameBody();
    return body ? body->getChildByTag(kTwitterBonusTag) : nullptr;
}

void CameraSaveResultPopup::onFacebookBtn(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_CAMERA_SNS_FACEBOOK);
    SocialBridge::postFaceBook(SnsPostText::get(SnsPostText::kFacebook, SnsPostText::kCamera),
                               getPhotoPath(), kRequestFacebook);
}

// Instagram gets the photo without any text.
void CameraSaveResultPopup::onInstagramBtn(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_CAMERA_SNS_INSTAGRAM);
    SocialBridge::postInstagram(getPhotoPath(), false, false, kRequestInstagram);
}

// LINE gets the text only; the photo's path is not passed on.
void CameraSaveResultPopup::onLineBtn(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_CAMERA_SNS_LINE);
    SocialBridge::postLine(SnsPostText::get(SnsPostText::kLine, SnsPostText::kCamera),
                           kRequestLine);
}

void CameraSaveResultPopup::onTwitterBtn(engine::Ref*) {
    // The tweet is counted when the platform reports it done.
    SocialBridge::postTwitter(SnsPostText::get(SnsPostText::kTwitter, SnsPostText::kCamera),
                              getPhotoPath(), PlatformConstants::REQUEST_CODE_TWITTER_CAMERA);
}

// The request code is ignored, so a completed tweet from elsewhere hides the badge too. The badge
// is only made invisible and getTwitterBonus() still finds it; during the tutorial there is none
// and the call does nothing.
void CameraSaveResultPopup::onSNSComplete(_snsType type, int) {
    if (type != SNS_TYPE_TWITTER) {
        return;
    }
    if (engine::Node* bonus = getTwitterBonus()) {
        bonus->setVisible(false);
    }
}

void CameraSaveResultPopup::onCancelBtn(engine::Ref*) {
    // The callback is optional and runs while the popup is still up. After the removal no member
    // is touched, so the popup may be released by it.
    if (onClosed_) {
        onClosed_();
    }
    PopupManager::getInstance()->removePopup(getPopupNo());
    ReviewManager::getInstance()->showReviewPopup();
}

void CameraSaveResultPopup::exec() {
    TrackingController::sendScreenTracking(SCREEN_CAMERA_SAVE_FINISH_POP, "");
    addToRunningScene(getPopupNo());
}

void CameraSaveResultPopup::onEnter() {
    CameraPhotoPopup::onEnter();
    MessageManager::getInstance()->addObserver(this);
}

void CameraSaveResultPopup::onExit() {
    // Undoes the registration from onEnter() before the base class leaves the scene, so the
    // manager does not keep a pointer to a popup that is gone.
    MessageManager::getInstance()->removeObserver(this);
    CameraPhotoPopup::onExit();
}
