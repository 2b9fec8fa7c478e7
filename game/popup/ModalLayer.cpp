/*
 * Builds a dialog window that covers the screen and keeps touches from reaching what lies below.
 * create() runs the whole build: the colour layer first, then the frame on it, then the close
 * button, which is placed from the frame's top piece; touch blocking, the timer and the popup
 * stack come last. The frame's nodes are children of the colour layer and are found again by tag,
 * not through members. The window leaves by its close button or by removeFromScreen(), and both
 * onExit() and the destructor take it off the popup stack.
 */
#include "game/popup/ModalLayer.h"

#include "engine/base/Log.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/ui/CustomMenu.h"
#include "game/util/FilePath.h"

namespace {

using namespace PopupConstants;

constexpr const char* kIntervalTimerKey = "ModalLayer::IntervalTimerHandler";

}  // namespace

engine::RefPtr<ModalLayer> ModalLayer::create(int bodyHeight, Callback closeCallback,
                                              bool withCloseButton, bool grayBackground) {
    engine::RefPtr<ModalLayer> layer(new ModalLayer());
    return layer->initWithParameters(bodyHeight, std::move(closeCallback), withCloseButton,
                                     grayBackground)
               ? layer
               : nullptr;
}

engine::RefPtr<ModalLayer> ModalLayer::create(int bodyHeight, Callback closeCallback) {
    return create(bodyHeight, std::move(closeCallback), true, true);
}

// existingInstance() is used instead of getInstance() so that destroying a layer while the manager
// goes away does not create a new manager. After a normal onExit() the layer is already off the
// stack and this second popStack() finds nothing to erase.
ModalLayer::~ModalLayer() {
    // A popup that never entered a scene must not stay on the stack once it is gone.
    if (PopupManager* manager = PopupManager::existingInstance()) {
        manager->popStack(this);
    }
}

// Joining the popup stack is the last step on purpose: each failure returns before it, so a
// half-built window is never on the stack.
bool ModalLayer::initWithParameters(int bodyHeight, Callback closeCallback, bool withCloseButton,
                                    bool grayBackground) {
    if (!Layer::init()) {
        return false;
    }
    closeCallback_ = std::move(closeCallback);
    closeButtonEnabled_ = true;

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The layer is made even when no grey is wanted, with alpha 0 instead of 192, because the
    // frame and the close button hang on it.
    engine::RefPtr<engine::LayerColor> background = engine::LayerColor::create(
        engine::Color4B(0, 0, 0, grayBackground ? kGrayAlpha : 0), visible.width, visible.height);
    if (!background) {
        return false;
    }
    background->setPosition(engine::Vec2::ZERO);
    addChild(background, 0, kBackgroundTag);
    // The frame has to come first: createCloseButton() looks up the top piece by its tag and reads
    // topSize_, which createFrame() fills in. The || stops at a failed frame, so the button code
    // never meets a missing top piece.
    if (!createFrame(background, bodyHeight) ||
        (withCloseButton && !createCloseButton(background))) {
        engine::log("ModalLayer: the window pictures under Popup/ are missing; no popup made");
        return false;
    }
    swallowAllTouches();
    schedule([this](float delta) { IntervalTimerHandler(delta); }, kIntervalTimerSeconds,
             kIntervalTimerKey);
    // The stack holds a plain pointer and does not keep the layer alive, which is why both
    // onExit() and the destructor must take it off again.
    PopupManager::getInstance()->pushStack(this);
    return true;
}

bool ModalLayer::createFrame(engine::Node* background, int bodyHeight) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float centreX = visible.width / 2.0f;
    const float centreY = visible.height / 2.0f;

    engine::RefPtr<engine::Sprite> top = engine::Sprite::create(getFilePath(kWindowTop));
    engine::RefPtr<engine::Sprite> bottom = engine::Sprite::create(getFilePath(kWindowBottom));
    engine::RefPtr<engine::Scale9Sprite> body =
        engine::Scale9Sprite::create(getFilePath(kWindowBody));
    // All three pictures are checked before any is added, so a failure leaves no partial frame on
    // the background.
    if (!top || !bottom || !body) {
        return false;
    }
    topSize_ = top->getContentSize();
    // The pieces are centre-anchored, so the top sits half the body plus half its own height above
    // the screen centre. The cast drops fractions: with a body of 198 and a top 41 high, 99 + 20.5
    // becomes 119.
    const int topDy = static_cast<int>(bodyHeight / 2 + topSize_.height / 2.0f);
    top->setPosition(centreX, centreY + topDy);
    background->addChild(top, 0, kTopTag);

    bottomSize_ = bottom->getContentSize();
    const int bottomDy = static_cast<int>(bodyHeight / 2.0f + bottomSize_.height / 2.0f);
    bottom->setPosition(centreX, centreY - bottomDy);
    background->addChild(bottom, 0, kBottomTag);

    // The top picture alone sets the width, and the body is stretched to match it. With a top of
    // 40, a bottom of 30 and a body of 198, the frame is 268 high.
    frameSize_ = engine::Size(topSize_.width, topSize_.height + bottomSize_.height + bodyHeight);
    body->setContentSize(engine::Size(frameSize_.width, static_cast<float>(bodyHeight)));
    body->setPosition(centreX, centreY);
    background->addChild(body, 0, kBodyTag);
    return true;
}

bool ModalLayer::createCloseButton(engine::Node* background) {
    engine::Node* top = background->getChildByTag(kTopTag);
    // The upper right corner of the top piece; the cross and the touch area are both set inward
    // from it by half their own size, so their corners meet it.
    const float cornerX = top->getPositionX() + topSize_.width / 2.0f;
    const float cornerY = top->getPositionY() + topSize_.height / 2.0f;

    engine::RefPtr<engine::Sprite> cross = engine::Sprite::create(getFilePath(kCloseCross));
    engine::RefPtr<engine::Sprite> hamster = engine::Sprite::create(getFilePath(kCloseHamster));
    engine::RefPtr<CustomMenu> area = CustomMenu::create(
        getFilePath(kCloseArea), [this](engine::Ref* sender) { menuCloseCallback(sender); });
    if (!cross || !hamster || !area) {
        return false;
    }
    const engine::Size crossSize = cross->getContentSize();
    cross->setPosition(cornerX - crossSize.width / 2.0f, cornerY - crossSize.height / 2.0f);
    hamster->setPosition(cross->getPositionX() - 30.0f, cross->getPositionY() + 13.0f);
    const engine::Size areaSize = area->getRect().size;
    area->setPosition(cornerX - areaSize.width / 2.0f, cornerY - areaSize.height / 2.0f);
    background->addChild(cross, 1, kCloseCrossTag);
    // The hamster goes in at z 0, below the cross and the menu at z 1, so it never covers the
    // cross.
    background->addChild(hamster, 0, kCloseHamsterTag);
    background->addChild(area->getMenu(), 1, kCloseMenuTag);
    return true;
}

void ModalLayer::swallowAllTouches() {
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener =
        engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Returning true claims the touch, and with swallowing on it goes no further. The listener
    // ranks by this layer's place in the scene graph, so buttons drawn above the layer still get
    // their touches first.
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener, this);
}

engine::Scale9Sprite* ModalLayer::getFrameBody() const {
    engine::Node* background = getChildByTag(kBackgroundTag);
    return background ? background->getChildByTag<engine::Scale9Sprite*>(kBodyTag) : nullptr;
}

void ModalLayer::addModalBaseLocalPos(float dx, float dy) {
    engine::Node* background = getChildByTag(kBackgroundTag);
    if (!background) {
        return;
    }
    // The background itself stays put so that it goes on covering the whole screen. A window built
    // without a close button has no nodes for the last three tags, and those are skipped. Content
    // added to the body moves along with it.
    for (int tag :
         {kBodyTag, kTopTag, kBottomTag, kCloseMenuTag, kCloseCrossTag, kCloseHamsterTag}) {
        if (engine::Node* node = background->getChildByTag(tag)) {
            node->setPosition(node->getPosition() + engine::Vec2(dx, dy));
        }
    }
}

void ModalLayer::menuCloseCallback(engine::Ref* sender) {
    if (!closeButtonEnabled_) {
        return;
    }
    // The callback may drop the last reference to this window, for example by having it removed;
    // this one keeps the members usable until the method ends.
    engine::RefPtr<ModalLayer> keepAlive(this);
    if (closeCallback_) {
        closeCallback_(sender);
    }
    // The listeners of the window and its children go too, so no further tap can reach the buttons
    // once the callback has run.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this,
                                                                                         true);
    removeFromParentAndCleanup(true);
}

void ModalLayer::IntervalTimerHandler(float) {}

void ModalLayer::addToRunningScene(int popupNo) {
    engine::Scene* scene = engine::Director::getInstance()->getDestinationScene();
    // A layer that already has a parent is left where it is, so a second call does not add it
    // twice. The tag is the base plus the number: popup 6 gets 900006.
    if (scene && !getParent()) {
        scene->addChild(this, kPopupZ, kPopupTagBase + popupNo);
    }
}

void ModalLayer::removeFromScreen() {
    // The parent may hold the last reference, so the layer is kept alive until its own removal has
    // returned.
    engine::RefPtr<ModalLayer> keepAlive(this);
    removeFromParentAndCleanup(true);
}

void ModalLayer::onExit() {
    if (PopupManager* manager = PopupManager::existingInstance()) {
        manager->popStack(this);
    }
    Layer::onExit();
}
