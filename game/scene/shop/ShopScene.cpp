/*
 * Builds the shop on top of TabbedScreen: the constructor hands the base its names, tags and
 * pictures, and the overrides supply what differs by tab. create runs init, which stores the popup
 * flags and has the base build the screen. Tab views then come in two stages: onEnter builds the
 * selected one, and onEnterTransitionDidFinish adds the others hidden, before it starts the footer
 * banner or the next tutorial step and shows the requested popups.
 */
#include "game/scene/shop/ShopScene.h"

#include "game/platform/AdManager.h"
#include "game/platform/MessageManager.h"
#include "game/platform/TrackingController.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/shop/ExchangeView.h"
#include "game/scene/shop/FoodView.h"
#include "game/scene/shop/HamsterView.h"
#include "game/scene/shop/HobbyView.h"
#include "game/tutorial/TutorialManager.h"

using namespace ShopConstants;

ShopScene::ShopScene()
    : TabbedScreen({"ShopScene", "shop", kShopLayerTag, SCREEN_NAME_SHOP, kSceneShopLayout,
                    kShopBackground, kShopTabNames, kShopDecorationNames, kShopTabPictures,
                    SHOP_TAB_MAX, true}) {}

engine::RefPtr<engine::Scene> ShopScene::createScene(int tab, bool capacityMessage,
                                                     bool foodMessage) {
    return inScene(create(capacityMessage, foodMessage), tab);
}

engine::RefPtr<engine::Scene> ShopScene::createScene(bool capacityMessage, bool foodMessage) {
    return createScene(SHOP_TAB_FOOD, capacityMessage, foodMessage);
}

engine::RefPtr<ShopScene> ShopScene::create(bool capacityMessage, bool foodMessage) {
    engine::RefPtr<ShopScene> layer(new ShopScene());
    // When init fails, the local reference is the one that lets go of the half-built layer, so
    // callers get null and have nothing to release.
    return layer->init(capacityMessage, foodMessage) ? layer : nullptr;
}

bool ShopScene::init(bool capacityMessage, bool foodMessage) {
    if (!Layer::init()) {
        return false;
    }
    // Kept until the entry transition has finished, which is when the popups are shown.
    capacityMessage_ = capacityMessage;
    foodMessage_ = foodMessage;
    if (!buildScreen()) {
        return false;
    }
    BackEventController::setBackEventLisner(this, TRANSITION_MENU);
    return true;
}

engine::RefPtr<engine::Node> ShopScene::createTabView(int tab) const {
    switch (tab) {
        case SHOP_TAB_FOOD:
            return FoodView::create();
        case SHOP_TAB_HOBBY:
            return HobbyView::create();
        case SHOP_TAB_HAMSTER:
            return HamsterView::create();
        case SHOP_TAB_EXCHANGE:
            return ExchangeView::create();
        default:
            return nullptr;
    }
}

void ShopScene::createContent(int tab) {
    // A tab that already has its view is left alone, so both build stages may ask for the same tab
    // without adding a second list.
    if (!isValidTab(tab) || getTabView(tab) || !getContent()) {
        return;
    }
    addTabView(tab, createTabView(tab));
}

void ShopScene::createContentOther(int tab) {
    for (int other = 0; other < SHOP_TAB_MAX; ++other) {
        if (other == tab) {
            continue;
        }
        createContent(other);
        // Hides a view built earlier as well as a new one; a tab whose view could not be made is
        // skipped.
        if (engine::Node* view = getTabView(other)) {
            view->setVisible(false);
        }
    }
}

bool ShopScene::tabHearsClicks(int tab) const {
    return tab == SHOP_TAB_HAMSTER || TutorialState::isFinished();
}

std::function<void()> ShopScene::onTabLanded(int tab) const {
    if (tab == SHOP_TAB_HAMSTER && !TutorialState::isFinished()) {
        return []() { TutorialManager::getInstance()->runNextTutorial(); };
    }
    // An empty function: landing on this tab triggers nothing further.
    return nullptr;
}

void ShopScene::onNoEffectBtn(engine::Ref* sender) {
    PopupManager::getInstance()->onIgnore(sender);
}

void ShopScene::onEnter() {
    Layer::onEnter();
    MessageManager::getInstance()->addObserver(this);
    // The selected tab gets its view before initTab runs; at that point the other tabs may still
    // have none, so getTabView can return null for them.
    createContent(getSelectedTab());
    initTab();
    TrackingController::sendScreenTracking(SCREEN_SHOP, "");
}

void ShopScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    scheduleUpdate();
    createContentOther(getSelectedTab());
    if (TutorialState::isFinished()) {
        AdManager::getInstance()->showFooterBanner(true);
    } else {
        TutorialManager::getInstance()->runNextTutorial();
    }
    // The popup callbacks capture this counted reference, so the shop stays alive for as long as a
    // callback is held. With both flags set, both popups are requested, the capacity one first.
    engine::RefPtr<ShopScene> self(this);
    if (capacityMessage_) {
        PopupManager::getInstance()->showPopup(
            POPUP_FULL_HAM_MESSAGE, [self](engine::Ref* sender) { self->onNoEffectBtn(sender); });
    }
    if (foodMessage_) {
        PopupManager::getInstance()->showPopup(
            POPUP_REQ_SET_FOOD, [self](engine::Ref* sender) { self->onNoEffectBtn(sender); });
    }
}

void ShopScene::onExitTransitionDidStart() {
    if (TutorialState::isFinished()) {
        AdManager::getInstance()->showFooterBanner(false);
    }
    Layer::onExitTransitionDidStart();
}

void ShopScene::onExit() {
    MessageManager::getInstance()->removeObserver(this);
    Layer::onExit();
}

void ShopScene::update(float) {}
