/*
 * Keeps the numbered popups in three tables indexed by popup number: requested, shown and waiting
 * for removal. The show methods build a popup and only file it as requested; update() puts it on
 * screen, and removals asked for in between are carried out there too. A number holds at most one
 * requested or shown popup, and further requests for it are ignored. A separate stack of plain
 * pointers lists the popups from the time they are built until they exit or are destroyed.
 */
#include "game/popup/PopupManager.h"

#include <algorithm>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/popup/CageExtentionFinishPopup.h"
#include "game/popup/CameraHamSelectPopup.h"
#include "game/popup/CameraSaveConfirmPopup.h"
#include "game/popup/CameraSaveResultPopup.h"
#include "game/popup/CommonMessagePopup.h"
#include "game/popup/FureaiConstants.h"
#include "game/popup/FureaiHamSelectPopup.h"
#include "game/popup/FureaiPopup.h"
#include "game/popup/ThanksCoinPopup.h"
#include "game/ui/SceneChange.h"
#include "game/util/Localization.h"
#include "game/util/TutorialState.h"

namespace {

engine::RefPtr<PopupManager> g_instance;

// Indexed by popup number, so the order must follow the enum: entry 6 belongs to
// POPUP_LAYOUT_CHACK_BUY. A number added before POPUP_MAX needs its key at the same place, since
// entries left off the end would be null pointers.
const char* const g_popup_messages[POPUP_MAX] = {
    "",  // 0: always shown with the caller's message
    "",
    "",
    "",
    "",
    "",
    "popup_layout_chack_buy",
    "popup_layout_check_food_set",
    "popup_switch_from_noon_to_night",
    "popup_switch_from_night_to_noon",
    "popup_switch_finish_from_noon_to_night",
    "popup_switch_finish_from_night_to_noon",
    "popup_camera_shot_now",
    "popup_camera_shot_save_finish",
    "popup_camera_shot_save_fail_finish",
    "popup_camera_target_save_confirm",
    "popup_camera_target_save_finish",
    "popup_camera_target_cant_save",
    "popup_camera_ham_select",
    "popup_cage_extension_finish",
    "popup_thanks_coin_list",
    "popup_full_ham_message",
    "popup_req_set_food",
    "popup_fureai",
    "popup_fureai_ham_select",
    "popup_tap_present_box",
    "popup_finish_item_buy",
    "popup_error_unkown",
    "popup_error_connection",
    "popup_checking",
    "popup_common_yes_no",
    "popup_common_yes",
    "popup_common_review",
};

// Every screen change takes the open popups away first; the scene change sits below the
// popups, so they hand it their clean-up as soon as the program starts.
const bool g_cleanUpRegistered = [] {
    setBeforeSceneChange([] { PopupManager::getInstance()->removeAllPopup(); });
    return true;
}();

}  // namespace

PopupManager* PopupManager::getInstance() {
    if (!g_instance) {
        engine::RefPtr<PopupManager> manager(new PopupManager());
        if (!manager->init()) {
            engine::log("PopupManager: cannot initialise the manager layer");
        }
        // Set only after init() has run, so nothing called from init() may use getInstance(): it
        // would find no instance and start building another manager.
        g_instance = manager;
    }
    return g_instance.get();
}

PopupManager* PopupManager::existingInstance() { return g_instance.get(); }

void PopupManager::destroyInstance() {
    // The instance is emptied first, so popups released below see no manager in onExit() or their
    // destructors and leave the stack alone while it is being torn down.
    engine::RefPtr<PopupManager> manager = std::move(g_instance);
    if (!manager) {
        return;
    }
    // The manager is in no scene that would do this for it, so the onEnter() made by hand in
    // init() is matched here. The clean-up also stops delayed requests still waiting, which hold a
    // pointer to the manager.
    manager->onExit();
    manager->cleanup();
    manager->g_show_req_pointer = {};
    manager->g_pointer = {};
    manager->g_remove_pointer = {};
    manager->stack_.clear();
}

bool PopupManager::init() {
    if (!Layer::init()) {
        return false;
    }
    // Never part of a scene, yet its update and its delayed requests must run.
    onEnter();
    scheduleUpdate();
    return true;
}

bool PopupManager::isValidNumber(int number) { return number >= 0 && number < POPUP_MAX; }

const char* PopupManager::getPopupMessageKey(int number) {
    return isValidNumber(number) ? g_popup_messages[number] : "";
}

// Only the standard message popup asks for this. Numbers not named here get the single OK button,
// for example POPUP_REQ_SET_FOOD.
int PopupManager::getPopupType(int number) {
    switch (number) {
        case POPUP_LAYOUT_CHACK_BUY:
        case POPUP_LAYOUT_CHECK_FOOD_SET:
        case POPUP_SWITCH_FROM_NOON_TO_NIGHT:
        case POPUP_SWITCH_FROM_NIGHT_TO_NOON:
        case POPUP_TAP_PRESENT_BOX:
        case POPUP_COMMON_YES_NO:
            return COMMON_POPUP_TYPE_NO_YES;
        case POPUP_CAMERA_SHOT_NOW:
        case POPUP_CHECKING:
            return COMMON_POPUP_TYPE_NONE;
        case POPUP_COMMON_REVIEW:
            return COMMON_POPUP_TYPE_REVIEW;
        default:
            return COMMON_POPUP_TYPE_OK;
    }
}

// Does no range check, so callers must pass a valid number. A popup waiting for removal does not
// count as busy, so its number can be requested again before the next update().
bool PopupManager::isBusy(int number) const {
    return g_show_req_pointer[number] || g_pointer[number];
}

bool PopupManager::isRequested(int number) const {
    return isValidNumber(number) && g_show_req_pointer[number];
}

void PopupManager::showPopup(int number, Callback okCallback, Callback cancelCallback,
                             const std::string& message) {
    if (!isValidNumber(number)) {
        engine::log("PopupManager::showPopup: no popup number %d", number);
        return;
    }
    // A repeated request is dropped quietly, and its callbacks are never called.
    if (isBusy(number)) {
        return;
    }
    // The caller's message wins; the localized text for the number is used only when the message
    // is empty.
    const std::string text =
        message.empty() ? LocalizedString(g_popup_messages[number], "") : message;
    engine::RefPtr<CommonMessagePopup> popup = CommonMessagePopup::create(
        getPopupType(number), number, PopupConstants::kMessageBodyHeight, text,
        std::move(okCallback), std::move(cancelCallback), TutorialState::isFinished());
    if (!popup) {
        engine::log("PopupManager::showPopup: popup %d could not be built", number);
        return;
    }
    // The popup is on the popup stack from its building on, but reaches the screen only at the
    // next update().
    g_show_req_pointer[number] = popup;
}

void PopupManager::showPopup(int number, Callback okCallback, Callback cancelCallback) {
    showPopup(number, std::move(okCallback), std::move(cancelCallback), std::string());
}

void PopupManager::showPopup(int number, Callback okCallback) {
    showPopup(number, std::move(okCallback), nullptr, std::string());
}

void PopupManager::showPopup(int number) { showPopup(number, nullptr, nullptr, std::string()); }

// The number is checked when the delay is over, not now, so the request is dropped if that popup
// is busy by then. The message is copied into the action, and the OK callback removes the popup
// through onIgnore().
void PopupManager::showDelayPopup(float seconds, int number, const std::string& message) {
    runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds), engine::CallFunc::create([this, number, message] {
            showPopup(
                number, [this](engine::Ref* sender) { onIgnore(sender); }, nullptr, message);
        })));
}

void PopupManager::showCageExtensionFinishPopup() {
    // requestPopup() checks this as well, but its argument is built before it is called. Without
    // the early return a second popup would be built and put on the stack just to be thrown away;
    // the other special popups check first for the same reason.
    if (isBusy(POPUP_CAGE_EXTENSION_FINISH)) {
        return;
    }
    requestPopup(POPUP_CAGE_EXTENSION_FINISH,
                 CageExtentionFinishPopup::create(
                     POPUP_CAGE_EXTENSION_FINISH, PopupConstants::kCageExtensionBodyHeight,
                     LocalizedString(g_popup_messages[POPUP_CAGE_EXTENSION_FINISH], "")));
}

void PopupManager::showThanksCoinPopup() {
    if (isBusy(POPUP_THANKS_COIN_LIST)) {
        return;
    }
    requestPopup(
        POPUP_THANKS_COIN_LIST,
        ThanksCoinPopup::create(POPUP_THANKS_COIN_LIST, PopupConstants::kThanksBodyHeight));
}

void PopupManager::showCameraSaveConfirmPopup(const std::string& path, engine::Node* target,
                                              CameraSaveConfirmPopup::Kept kept) {
    if (isBusy(POPUP_CAMERA_TARGET_SAVE_CONFIRM)) {
        return;
    }
    requestPopup(POPUP_CAMERA_TARGET_SAVE_CONFIRM,
                 CameraSaveConfirmPopup::create(
                     POPUP_CAMERA_TARGET_SAVE_CONFIRM, PopupConstants::kCameraPhotoBodyHeight,
                     LocalizedString(g_popup_messages[POPUP_CAMERA_TARGET_SAVE_CONFIRM], ""), path,
                     target, std::move(kept)));
}

void PopupManager::showCameraSaveFinishPopup(const std::string& path,
                                             std::function<void()> onClosed) {
    if (isBusy(POPUP_CAMERA_TARGET_SAVE_FINISH)) {
        return;
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    requestPopup(POPUP_CAMERA_TARGET_SAVE_FINISH,
                 CameraSaveResultPopup::create(
                     POPUP_CAMERA_TARGET_SAVE_FINISH, PopupConstants::kCameraPhotoBodyHeight,
                     LocalizedString(g_popup_messages[POPUP_CAMERA_TARGET_SAVE_FINISH], ""), path,
                     scene, std::move(onClosed)));
}

void PopupManager::showCameraHamSelectPopup(const std::vector<int>& actionIds,
                                            std::function<void(int)> onTarget,
                                            std::function<void(int)> onAlbum) {
    // When the number is busy, both callbacks are discarded with the call and neither will run.
    if (isBusy(POPUP_CAMERA_HAM_SELECT)) {
        return;
    }
    requestPopup(
        POPUP_CAMERA_HAM_SELECT,
        CameraHamSelectPopup::create(POPUP_CAMERA_HAM_SELECT, PopupConstants::kHamSelectBodyHeight,
                                     actionIds, std::move(onTarget), std::move(onAlbum)));
}

void PopupManager::showFureaiPopup(int hamsterId) {
    // Checked before building: the view names its hamster for all when it is built.
    if (isBusy(POPUP_FUREAI)) {
        return;
    }
    requestPopup(POPUP_FUREAI,
                 FureaiPopup::create(POPUP_FUREAI, FureaiConstants::kBodyHeight, hamsterId));
}

void PopupManager::showFureaiHamSelectPopup(const std::vector<int>& actionIds) {
    if (isBusy(POPUP_FUREAI_HAM_SELECT)) {
        return;
    }
    requestPopup(POPUP_FUREAI_HAM_SELECT,
                 FureaiHamSelectPopup::create(POPUP_FUREAI_HAM_SELECT,
                                              FureaiConstants::kSelectBodyHeight, actionIds));
}

// Takes over the popup. On refusal the reference is dropped on return, and if it was the last, the
// popup's destructor takes it off the stack.
bool PopupManager::requestPopup(int number, engine::RefPtr<ModalLayer> popup) {
    if (!isValidNumber(number) || isBusy(number)) {
        return false;
    }
    if (!popup) {
        engine::log("PopupManager: popup %d could not be built", number);
        return false;
    }
    g_show_req_pointer[number] = std::move(popup);
    return true;
}

void PopupManager::removePopup(int number) {
    if (!isValidNumber(number)) {
        return;
    }
    // A number is never both shown and requested, since isBusy() refuses a request while either is
    // set, so handling one of the two is enough.
    if (g_pointer[number]) {
        // An earlier removal of this number still waiting is carried out first.
        carryOutRemoval(number);
        // The popup stays on screen and alive until the next update(), so a button may ask for the
        // removal of its own popup while its callback is still running.
        g_remove_pointer[number] = std::move(g_pointer[number]);
    } else if (g_show_req_pointer[number]) {
        // Never shown: it leaves the stack it joined when it was built.
        engine::RefPtr<ModalLayer> discarded = std::move(g_show_req_pointer[number]);
        popStack(discarded.get());
    }
}

void PopupManager::removeAllPopup() {
    // Requested popups are dropped at once, while shown ones only move to the removal table and
    // leave at the next update().
    for (int number = 0; number < POPUP_MAX; ++number) {
        removePopup(number);
    }
}

void PopupManager::onIgnore(engine::Ref* sender) {
    // The sender's tag is taken as the popup number, so a button using this callback must be
    // tagged with it. Senders that are not nodes are ignored, and removePopup() rejects tags out
    // of range.
    if (auto* node = dynamic_cast<engine::Node*>(sender)) {
        removePopup(node->getTag());
    }
}

ModalLayer* PopupManager::getPopup(int number) const {
    // Gives only popups already shown; one that is still requested yields null. The pointer does
    // not keep the popup alive.
    return isValidNumber(number) ? g_pointer[number].get() : nullptr;
}

void PopupManager::pushStack(IPopup* popup) {
    if (popup) {
        stack_.push_back(popup);
    }
}

void PopupManager::popStack(IPopup* popup) {
    // Erases every entry equal to the pointer and does nothing when there is none, so a popup may
    // be taken off more than once.
    stack_.erase(std::remove(stack_.begin(), stack_.end(), popup), stack_.end());
}

void PopupManager::carryOutRemoval(int number) {
    // The slot is emptied before remove() runs, so code called from there can file a new removal
    // for the same number. The local reference keeps the popup alive during the call.
    if (engine::RefPtr<ModalLayer> removed = std::move(g_remove_pointer[number])) {
        removed->remove();
    }
}

void PopupManager::update(float) {
    // Code run by a popup may destroy the manager, so it is held until the loop is done.
    engine::RefPtr<PopupManager> keepAlive(this);
    for (int number = 0; number < POPUP_MAX; ++number) {
        // Removal comes before showing, so when a number was removed and requested again, the old
        // window goes before the new one appears.
        carryOutRemoval(number);
        if (g_show_req_pointer[number]) {
            // Moved to the shown table before exec(), so code called from there already finds the
            // popup with getPopup(). If exec() requests another popup, a higher number is shown in
            // this same pass and a lower one at the next update().
            g_pointer[number] = std::move(g_show_req_pointer[number]);
            // A second reference, because exec() may remove its own popup and so empty the table
            // slot.
            engine::RefPtr<ModalLayer> shown = g_pointer[number];
            shown->exec();
        }
    }
}
