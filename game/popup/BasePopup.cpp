/*
 * Carries a dialog from building to closing. show() asks the subclass for its view, places it and
 * adds the popup to the destination scene; entering that scene puts it on the PopupManager's
 * stack. dismiss() detaches it, which leads through onExit() off the stack again. The rectangle
 * ad, for popups that want one, is requested after the transition and hidden on exit.
 */
#include "game/popup/BasePopup.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeLookup.h"
#include "game/platform/AdManager.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/util/AudioManager.h"
#include "game/util/Config.h"
#include "game/util/FilePath.h"

// onExit() has normally popped this popup already, so popStack must accept one that is no longer
// on the stack.
BasePopup::~BasePopup() {
    if (PopupManager* manager = PopupManager::existingInstance()) {
        manager->popStack(this);
    }
}

bool BasePopup::init() {
    if (!Layout::init()) {
        return false;
    }
    setContentSize(getWinSize());
    // Taking every touch keeps the screen below from reacting; a tap that reaches this
    // layout is outside the view.
    setTouchEnabled(true);
    addClickEventListener([this](engine::Ref*) {
        if (isOutAreaCancelable()) {
            dismiss();
        }
    });
    return true;
}

engine::Size BasePopup::getWinSize() const { return engine::Director::getInstance()->getWinSize(); }

void BasePopup::show() {
    const engine::Size window = getWinSize();
    if (isOutAreaGray()) {
        addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, PopupConstants::kGrayAlpha),
                                            window.width, window.height));
    }
    engine::RefPtr<engine::ui::Layout> view = popupView();
    if (!view) {
        engine::log("BasePopup: the popup has no view; it is not shown");
        return;
    }
    // The view takes touches itself, so a tap on it does not fall through to this layout and count
    // as outside.
    view->setTouchEnabled(true);
    if (withRectangleAD() &&
        Config::getInstance()->getBool("ad", "is_show_interstitial", nullptr)) {
        // Anchored at its bottom edge, the view grows upwards from kRectangleAdViewY whatever its
        // height, leaving the space below to the ad.
        view->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        view->setPosition(window.width / 2.0f, PopupConstants::kRectangleAdViewY);
    } else {
        view->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
        view->setPosition(window.width / 2.0f, window.height / 2.0f);
    }
    // A borrowed pointer: the child list filled by the next line keeps the view alive.
    view_ = view.get();
    addChild(view);
    if (engine::Scene* scene = engine::Director::getInstance()->getDestinationScene()) {
        scene->addChild(this);
    }
}

void BasePopup::dismiss() {
    // The parent may hold the last reference; this one delays destruction until the removal has
    // finished.
    engine::RefPtr<BasePopup> keepAlive(this);
    removeFromParentAndCleanup(true);
}

void BasePopup::onEnter() {
    Layout::onEnter();
    PopupManager::getInstance()->pushStack(this);
}

void BasePopup::onEnterTransitionDidFinish() {
    Layout::onEnterTransitionDidFinish();
    if (withRectangleAD()) {
        AdManager::getInstance()->showRectangle(true);
    }
}

void BasePopup::onExit() {
    if (withRectangleAD()) {
        AdManager::getInstance()->showRectangle(false);
    }
    if (PopupManager* manager = PopupManager::existingInstance()) {
        manager->popStack(this);
    }
    Layout::onExit();
}

void BasePopup::bindCloseButton(engine::Node* layout, const char* name, const char* picture) {
    auto* close = engine::ui::NodeLookup::seekByName<engine::ui::Button>(layout, name);
    if (!close) {
        return;
    }
    if (picture) {
        const std::string file = getFilePath(picture);
        close->loadTextures(file, file, file);
    }
    close->setPressedActionEnabled(true);
    close->addClickEventListener([this](engine::Ref*) {
        AudioManager::getInstance()->playSE(SE_ON_BTN);
        // Holds the popup, and with it the button whose listener is running, beyond the end of
        // dismiss().
        engine::RefPtr<BasePopup> self(this);
        dismiss();
    });
}
