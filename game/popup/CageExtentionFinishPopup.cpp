/*
 * Builds the notice shown after a cage extension and handles its two exits. The capacity is
 * computed from the user's extension pages, written into the message, and in Japanese also picked
 * out in colour by replacing the second text line. The OK button navigates to the shop, while the
 * close callback removes the popup through PopupManager by its number. The rectangle ad is shown
 * once the transition has finished and hidden on exit.
 */
#include "game/popup/CageExtentionFinishPopup.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/platform/AdManager.h"
#include "game/popup/MessageLayout.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/ui/ScreenNavigator.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

namespace {

using namespace PopupConstants;

const engine::Color4B kCapacityColor(255, 37, 67, 255);
// Where the capacity stands in the second line of the Japanese message.
constexpr int kCapacityFirstLetter = 8;

// The message's own %d (any other '%' is kept as a literal).
std::string formatCapacity(const std::string& format, int capacity) {
    // Replaces the first %d and skips its two characters: "a %d b" with 15 gives "a 15 b". A
    // format without %d comes back unchanged.
    const size_t at = format.find("%d");
    if (at == std::string::npos) {
        return format;
    }
    return format.substr(0, at) + std::to_string(capacity) + format.substr(at + 2);
}

}  // namespace

engine::RefPtr<CageExtentionFinishPopup> CageExtentionFinishPopup::create(
    int popupNo, int bodyHeight, const std::string& messageFormat) {
    engine::RefPtr<CageExtentionFinishPopup> popup(new CageExtentionFinishPopup());
    return popup->initWithFormat(popupNo, bodyHeight, messageFormat) ? popup : nullptr;
}

int CageExtentionFinishPopup::hamsterCapacity() {
    // No extension pages give 5 places, 2 pages give 15.
    return 5 * UserData::getInstance()->getExtentionPages() + 5;
}

bool CageExtentionFinishPopup::initWithFormat(int popupNo, int bodyHeight,
                                              const std::string& messageFormat) {
    // The base has to be set up first: the button and message below are attached to the frame body
    // it provides.
    if (!initWithParameters(
            bodyHeight, [this](engine::Ref* sender) { closeCallback(sender); }, false, true)) {
        return false;
    }
    popupNo_ = popupNo;
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    addModalBaseLocalPos(0.0f, kRectangleAdShift - height / 4.0f);
    MessageLayout::addSingleButton(
        getFrameBody(), getFilePath(kButtonOk),
        [this](engine::Ref* sender) { onGoShopHam(sender); }, popupNo_);
    const int capacity = hamsterCapacity();
    addMessage(formatCapacity(messageFormat, capacity), capacity);
    return true;
}

void CageExtentionFinishPopup::addMessage(const std::string& message, int capacity) {
    engine::Node* body = getFrameBody();
    std::vector<engine::Node*> lines = MessageLayout::addMessageLines(body, message);
    // The highlight relies on a fixed letter position that fits the Japanese wording alone; other
    // languages keep the plain lines. The size check also protects the access to the second line.
    if (!isLocalizedJapan() || lines.size() < 2) {
        return;
    }
    // The second line again, with the capacity's letters in colour.
    const std::vector<std::string> texts = splitUtil(message, '\n');
    // The digits plus the one letter after them: 5 colours 2 letters, 15 colours 3. This fits
    // capacities of one or two digits.
    const int letters = capacity > 9 ? 3 : 2;
    engine::RefPtr<engine::Node> highlighted = MessageLayout::createHighlightedLine(
        texts[1], kCapacityFirstLetter, letters, kCapacityColor);
    // Without a highlighted line the plain one stays, so the message remains complete.
    if (!highlighted) {
        return;
    }
    // The position must be copied before the old line is removed, as the removal can destroy it.
    highlighted->setPosition(lines[1]->getPosition());
    lines[1]->removeFromParent();
    body->addChild(highlighted);
}

void CageExtentionFinishPopup::exec() { addToRunningScene(popupNo_); }

void CageExtentionFinishPopup::remove() { removeFromScreen(); }

void CageExtentionFinishPopup::closeCallback(engine::Ref*) {
    PopupManager::getInstance()->removePopup(popupNo_);
}

void CageExtentionFinishPopup::onGoShopHam(engine::Ref*) {
    ScreenNavigator::getInstance()->goTo(SCREEN_NAME_SHOP, ScreenArgs::shop(SHOP_TAB_HAMSTER));
}

void CageExtentionFinishPopup::onEnter() {
    ModalLayer::onEnter();
    // Applied after the base's onEnter(), so it lifts the popup one step above whatever order is
    // in force by then.
    setLocalZOrder(getLocalZOrder() + 1);
}

void CageExtentionFinishPopup::onEnterTransitionDidFinish() {
    ModalLayer::onEnterTransitionDidFinish();
    AdManager::getInstance()->showRectangle(true);
}

void CageExtentionFinishPopup::onExit() {
    AdManager::getInstance()->showRectangle(false);
    ModalLayer::onExit();
}
