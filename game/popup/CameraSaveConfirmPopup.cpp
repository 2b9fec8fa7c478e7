/*
 * Asks whether to keep a photo that already exists as a file, and acts on the answer. Init builds
 * the frame through the base class, then adds the buttons, message and photo; exec() reports the
 * screen and puts the popup into the running scene. Yes records the photo under the hamster number
 * read from its file name, while no removes the file. Both answers end by showing the camera's
 * node again and removing this popup by its number.
 */
#include "game/popup/CameraSaveConfirmPopup.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Scale9Sprite.h"
#include "game/platform/TrackingController.h"
#include "game/popup/CameraPopupLayout.h"
#include "game/popup/MessageLayout.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"

int CameraSaveConfirmPopup::_tag = 0;
std::string CameraSaveConfirmPopup::str_param;
int CameraSaveConfirmPopup::int_param = 0;

engine::RefPtr<CameraSaveConfirmPopup> CameraSaveConfirmPopup::create(int popupNo, int bodyHeight,
                                                                      const std::string& message,
                                                                      const std::string& photoPath,
                                                                      engine::Node* target,
                                                                      Kept kept) {
    engine::RefPtr<CameraSaveConfirmPopup> popup(new CameraSaveConfirmPopup());
    return popup->initWithPhoto(popupNo, bodyHeight, message, photoPath, target, std::move(kept))
               ? popup
               : nullptr;
}

// The folder part is cut off first, so an underscore in a folder name does no harm.
// "album/my_pics/12_345.png" gives "12_345.png", then "12", then 12. With no underscore the whole
// name goes to atoi, which reads the leading digits, so "7.png" gives 7 and a name that starts
// with a letter gives 0.
int CameraSaveConfirmPopup::hamsterIdOfPhoto(const std::string& photoPath) {
    const size_t slash = photoPath.find_last_of('/');
    const std::string name = slash == std::string::npos ? photoPath : photoPath.substr(slash + 1);
    return std::atoi(name.substr(0, name.find('_')).c_str());
}

bool CameraSaveConfirmPopup::initWithPhoto(int popupNo, int bodyHeight, const std::string& message,
                                           const std::string& photoPath, engine::Node* target,
                                           Kept kept) {
    // No close callback and no close button: the popup is left through yes or no, so the file is
    // either recorded or removed.
    if (!CameraPhotoPopup::initWithPhoto(popupNo, bodyHeight, nullptr, false, photoPath, target)) {
        return false;
    }
    kept_ = std::move(kept);
    // These are written only once the base init has succeeded, so a failed popup leaves the values
    // of the one before it. They are set when a popup is built, before exec() shows it.
    _tag = popupNo;
    str_param = photoPath;
    int_param = 0;
    MessageLayout::addButtonPair(
        getFrameBody(), getFilePath(PopupConstants::kButtonNo),
        [this](engine::Ref* sender) { onCancelBtn(sender); },
        getFilePath(PopupConstants::kButtonYes),
        [this](engine::Ref* sender) { onSaveCameraTargetBtn(sender); }, getPopupNo());
    CameraPopupLayout::addFirstMessageLine(this, message);
    CameraPopupLayout::addPhoto(this, getPhotoPath());
    return true;
}

void CameraSaveConfirmPopup::onSaveCameraTargetBtn(engine::Ref*) {
    // The photo is recorded before the next popup is asked for. The closed callback travels on
    // with that request, while shown is called here.
    UserData::getInstance()->addCameraImg(hamsterIdOfPhoto(getPhotoPath()), getPhotoPath());
    PopupManager::getInstance()->showCameraSaveFinishPopup(getPhotoPath(), kept_.closed);
    if (kept_.shown) {
        kept_.shown();
    }
    showTargetAgain();
    // Removal comes last because the steps above still read the path, the callbacks and the target
    // from this object.
    PopupManager::getInstance()->removePopup(getPopupNo());
}

void CameraSaveConfirmPopup::onCancelBtn(engine::Ref*) {
    engine::FileUtils::getInstance()->removeFile(getPhotoPath());
    showTargetAgain();
    PopupManager::getInstance()->removePopup(getPopupNo());
}

void CameraSaveConfirmPopup::showTargetAgain() {
    // The target may be null, in which case there is nothing to show again.
    if (engine::Node* target = getTarget()) {
        target->setVisible(true);
    }
}

void CameraSaveConfirmPopup::exec() {
    TrackingController::sendScreenTracking(SCREEN_CAMERA_SAVE_CONFIRM_POP, "");
    addToRunningScene(getPopupNo());
}
