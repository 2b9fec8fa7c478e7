/*
 * Shows one album photo large and lets the player share or delete it. createWithParam() stores the
 * photo's path, the tape angle and the delete handler, and popupView() later builds the view from
 * them. Taps run through the one listener made in bindButton(), which plays the sound and calls
 * the button's handler. Deleting takes a detour over a yes/no popup while this one is hidden, and
 * the removal itself is left to the stored handler. Tweet completions arrive through
 * MessageManager between onEnter() and onExit().
 */
#include "game/popup/AlbumDetailPopup.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/NodeLookup.h"
#include "game/platform/MessageManager.h"
#include "game/platform/PlatformConstants.h"
#include "game/platform/SnsPostText.h"
#include "game/platform/SocialBridge.h"
#include "game/platform/TrackingController.h"
#include "game/popup/PopupManager.h"
#include "game/user/UserDataKeys.h"
#include "game/util/AudioManager.h"
#include "game/util/Localization.h"

using engine::ui::NodeLookup;

namespace {

constexpr const char* kLayout = "PopupAlbumDetail.csb";
// Node names have to match those in the layout file. A name that is not found is skipped without a
// message, leaving that part of the popup unfilled or without a reaction.
constexpr const char* kNodePhoto = "img_album";
constexpr const char* kNodeTape = "tape";
constexpr const char* kNodeClose = "btn_close";
constexpr const char* kNodeDelete = "btn_delete";
constexpr const char* kNodeInstagram = "btn_ig";
constexpr const char* kNodeFacebook = "btn_fb";
constexpr const char* kNodeLine = "btn_line";
constexpr const char* kNodeTwitter = "btn_tw";
constexpr const char* kNodeTwitterBonus = "img_get";
constexpr const char* kDeleteMessage = "album_delete";

// The same values ActionDetailPopup passes for these three networks.
constexpr int kRequestInstagram = 104;
constexpr int kRequestFacebook = 101;
constexpr int kRequestLine = 102;

void playClick() { AudioManager::getInstance()->playSE(SE_ON_BTN); }

}  // namespace

engine::RefPtr<AlbumDetailPopup> AlbumDetailPopup::createWithParam(int hamsterId,
                                                                   const std::string& path,
                                                                   int tapeAngle,
                                                                   DeleteHandler onDelete) {
    engine::RefPtr<AlbumDetailPopup> popup(new AlbumDetailPopup());
    if (!popup->init()) {
        return nullptr;
    }
    // Filled only after init() has succeeded, so popupView(), which reads path_ and tapeAngle_,
    // has to run after this method returns.
    popup->hamsterId_ = hamsterId;
    popup->path_ = path;
    popup->tapeAngle_ = tapeAngle;
    popup->onDelete_ = std::move(onDelete);
    return popup;
}

engine::RefPtr<engine::ui::Layout> AlbumDetailPopup::popupView() {
    // Sent when the view is built rather than in onEnter(), so each build counts as one screen
    // report.
    TrackingController::sendScreenTracking(SCREEN_ALBUM_DETAIL_POP, "");
    engine::RefPtr<engine::ui::Layout> container = engine::ui::Layout::create();
    layout_ = engine::ui::LayoutLoader::createNode(kLayout);
    // The caller gets an empty container with no buttons; layout_ stays null, which
    // onSNSComplete() checks for.
    if (!layout_) {
        engine::log("AlbumDetailPopup: the layout \"%s\" cannot be read", kLayout);
        return container;
    }
    if (auto* photo = NodeLookup::seekByName<engine::ui::ImageView>(layout_.get(), kNodePhoto)) {
        photo->loadTexture(path_);
    }
    if (engine::Node* tape = NodeLookup::seekNodeByName(layout_.get(), kNodeTape)) {
        tape->setRotation(static_cast<float>(tapeAngle_));
    }
    if (engine::Node* bonus = NodeLookup::seekNodeByName(layout_.get(), kNodeTwitterBonus)) {
        // The mark advertises a bonus still to be had: with the flag missing or false it is shown,
        // with the flag set it is hidden.
        bonus->setVisible(!engine::SettingsStore::getInstance()->getBoolForKey(
            UserDataKeys::IS_SNS_TWITTER_POSTED, false));
    }
    // No handler means that the button just closes the popup.
    bindButton(kNodeClose, nullptr);
    bindButton(kNodeDelete, &AlbumDetailPopup::onDeleteBtn);
    bindButton(kNodeInstagram, &AlbumDetailPopup::onInstagramBtn);
    bindButton(kNodeFacebook, &AlbumDetailPopup::onFacebookBtn);
    bindButton(kNodeLine, &AlbumDetailPopup::onLineBtn);
    bindButton(kNodeTwitter, &AlbumDetailPopup::onTwitterBtn);
    container->setContentSize(layout_->getContentSize());
    container->addChild(layout_);
    return container;
}

// Attaches the press effect and the click listener to one named button; null as handler stands for
// dismiss(). Call it after layout_ is loaded, since the button is searched there.
void AlbumDetailPopup::bindButton(const char* name,
                                  void (AlbumDetailPopup::*handler)(engine::Ref*)) {
    auto* button = NodeLookup::seekByName<engine::ui::Button>(layout_.get(), name);
    if (!button) {
        return;
    }
    button->setPressedActionEnabled(true);
    button->addClickEventListener([this, handler](engine::Ref* sender) {
        playClick();
        // Handlers may dismiss the popup and so drop the last outside reference; this one keeps
        // the object alive until the listener has finished.
        engine::RefPtr<AlbumDetailPopup> self(this);
        if (handler) {
            (this->*handler)(sender);
        } else {
            dismiss();
        }
    });
}

// --- Deleting --------------------------------------------------------------------------------

void AlbumDetailPopup::onDeleteBtn(engine::Ref*) {
    // Hidden, not dismissed, so that onDeleteCancel() can bring the same popup back with its photo
    // and buttons unchanged.
    setVisible(false);
    PopupManager::getInstance()->showPopup(
        POPUP_COMMON_YES_NO, PopupManager::memberCallback(this, &AlbumDetailPopup::onDeleteOk),
        PopupManager::memberCallback(this, &AlbumDetailPopup::onDeleteCancel),
        LocalizedString(kDeleteMessage, ""));
}

void AlbumDetailPopup::onDeleteOk(engine::Ref*) {
    // Holds the popup through the whole method: both the handler and dismiss() could release it
    // while members are still in use.
    engine::RefPtr<AlbumDetailPopup> self(this);
    // The handler is told which hamster and which file; with an empty handler nothing is deleted
    // and the popup still closes.
    if (onDelete_) {
        onDelete_(hamsterId_, path_);
    }
    // The question is taken away first, then this popup, which is still hidden from onDeleteBtn()
    // and does not reappear.
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    dismiss();
}

void AlbumDetailPopup::onDeleteCancel(engine::Ref*) {
    // Reverses onDeleteBtn(): the question goes, then the photo is shown again. Nothing has been
    // deleted at this point.
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES_NO);
    setVisible(true);
}

// --- Sharing ---------------------------------------------------------------------------------

void AlbumDetailPopup::onInstagramBtn(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_ALBUM_SNS_INSTAGRAM);
    // The first false marks path_ as an ordinary file rather than a packaged one, unlike the
    // pictures in ActionDetailPopup; the second says it is not a movie.
    SocialBridge::postInstagram(path_, false, false, kRequestInstagram);
}

void AlbumDetailPopup::onFacebookBtn(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_ALBUM_SNS_FACEBOOK);
    // The text depends on both the network and the place of posting, here the album; the photo
    // goes along by its path.
    SocialBridge::postFaceBook(SnsPostText::get(SnsPostText::kFacebook, SnsPostText::kAlbum), path_,
                               kRequestFacebook);
}

void AlbumDetailPopup::onLineBtn(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_ALBUM_SNS_LINE);
    // LINE gets the text alone, without the photo.
    SocialBridge::postLine(SnsPostText::get(SnsPostText::kLine, SnsPostText::kAlbum), kRequestLine);
}

void AlbumDetailPopup::onTwitterBtn(engine::Ref*) {
    // The tweet is counted when the platform reports it done.
    SocialBridge::postTwitter(SnsPostText::get(SnsPostText::kTwitter, SnsPostText::kAlbum), path_,
                              PlatformConstants::REQUEST_CODE_TWITTER_ALBUM);
}

void AlbumDetailPopup::onSNSComplete(_snsType type, int) {
    // Other networks have no bonus mark, and without a loaded layout there is nothing to search.
    // The request code is not looked at, so any finished tweet hides the mark.
    if (type != SNS_TYPE_TWITTER || !layout_) {
        return;
    }
    if (engine::Node* bonus = NodeLookup::seekNodeByName(layout_.get(), kNodeTwitterBonus)) {
        bonus->setVisible(false);
    }
}

void AlbumDetailPopup::onEnter() {
    BasePopup::onEnter();
    // Registered only while on stage; onExit() has to remove the popup again, or the manager would
    // go on notifying one that has left.
    MessageManager::getInstance()->addObserver(this);
}

void AlbumDetailPopup::onExit() {
    MessageManager::getInstance()->removeObserver(this);
    BasePopup::onExit();
}
