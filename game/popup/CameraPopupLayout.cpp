/*
 * Places the parts that the camera's photo popups have in common, working on a popup that is
 * passed in and keeping no state. The frame must exist first, since the photo and the message are
 * added as children of its body and centred on its width. Each part is skipped quietly when
 * something it needs cannot be made, so a popup can appear without its photo or message.
 */
#include "game/popup/CameraPopupLayout.h"

#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/popup/ModalLayer.h"
#include "game/popup/PopupConstants.h"
#include "game/util/FilePath.h"
#include "game/util/GameLabel.h"
#include "game/util/StringUtil.h"
#include "game/util/TutorialState.h"

namespace {

const engine::Color4B kMessageColor(38, 6, 6, 255);

}  // namespace

bool CameraPopupLayout::isTutorialFinished() { return TutorialState::isFinished(); }

bool CameraPopupLayout::makeRoomForRectangleAd(ModalLayer* popup) {
    if (!isTutorialFinished()) {
        return false;
    }
    // A quarter of the visible height is taken off the fixed shift. With the shift at 50 and a
    // height of 1136 the window moves by 50 - 284 = -234, which is downwards.
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    popup->addModalBaseLocalPos(0.0f, PopupConstants::kRectangleAdShift - height / 4.0f);
    return true;
}

void CameraPopupLayout::addPhoto(ModalLayer* popup, const std::string& path) {
    engine::Node* body = popup->getFrameBody();
    engine::RefPtr<engine::Sprite> base = engine::Sprite::create(getFilePath(kPhotoBase));
    // Without the base the photo is not added either, since it takes its position from the base.
    if (!body || !base) {
        return;
    }
    base->setPosition(body->getContentSize().width / 2.0f, kPhotoBaseY);
    body->addChild(base, 0, kPhotoBaseTag);
    // A photo file that is gone leaves the base empty.
    if (engine::RefPtr<engine::Sprite> photo = engine::Sprite::create(path)) {
        photo->setScale(kPhotoScale);
        // Both are children of the body, so the base's position can be copied as it is; order 1
        // puts the photo over the base at 0.
        photo->setPosition(base->getPosition());
        body->addChild(photo, 1, kPhotoTag);
    }
}

void CameraPopupLayout::addFirstMessageLine(ModalLayer* popup, const std::string& message) {
    engine::Node* body = popup->getFrameBody();
    // Only the text before the first line break is used: "Keep it?\nReally?" shows "Keep it?".
    const std::vector<std::string> lines = splitUtil(message, '\n');
    if (!body || lines.empty()) {
        return;
    }
    engine::RefPtr<engine::Label> label =
        createLocalizedLabel(lines.front(), PopupConstants::kMessageFontSize);
    if (!label) {
        return;
    }
    label->setTextColor(kMessageColor);
    label->setPosition(body->getContentSize().width / 2.0f, kMessageY);
    body->addChild(label, 1, kMessageTag);
}
