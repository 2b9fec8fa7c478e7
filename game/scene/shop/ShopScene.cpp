#include "game/scene/shop/ShopScene.h"

#include "engine/action/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeLookup.h"
#include "game/platform/AdManager.h"
#include "game/platform/MessageManager.h"
#include "game/platform/TrackingController.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/common/CoinPackCredit.h"
#include "game/scene/common/TabAnimation.h"
#include "game/scene/common/TabbedScreenLayout.h"
#include "game/scene/shop/ExchangeView.h"
#include "game/scene/shop/FoodView.h"
#include "game/scene/shop/HamsterView.h"
#include "game/scene/shop/HobbyView.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MenuController.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"

using engine::ui::NodeLookup;
using namespace ShopConstants;

engine::RefPtr<engine::Scene> ShopScene::createScene(int tab, bool capacityMessage,
                                                     bool foodMessage) {
    engine::RefPtr<ShopScene> layer = create(capacityMessage, foodMessage);
    if (!layer) {
        return nullptr;
    }
    layer->setSelectedTab(tab);
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, 0, kShopLayerTag);
    return scene;
}

engine::RefPtr<engine::Scene> ShopScene::createScene(bool capacityMessage, bool foodMessage) {
    return createScene(SHOP_TAB_FOOD, capacityMessage, foodMessage);
}

engine::RefPtr<ShopScene> ShopScene::create(bool capacityMessage, bool foodMessage) {
    engine::RefPtr<ShopScene> layer(new ShopScene());
    return layer->init(capacityMessage, foodMessage) ? layer : nullptr;
}

bool ShopScene::init(bool capacityMessage, bool foodMessage) {
    if (!Layer::init()) {
        return false;
    }
    capacityMessage_ = capacityMessage;
    foodMessage_ = foodMessage;
    createBanner();
    MenuController::getInstance()->createHeaderMenu(this, SCREEN_NAME_SHOP);
    createBackground();
    if (!createLayout()) {
        return false;
    }
    BackEventController::setBackEventLisner(this, TRANSITION_MENU);
    return true;
}

void ShopScene::setSelectedTab(int tab) {
    if (!isValidTab(tab)) {
        engine::log("ShopScene: there is no tab %d; the food tab opens", tab);
        tab = SHOP_TAB_FOOD;
    }
    selectedTab_ = tab;
}

bool ShopScene::isValidTab(int tab) { return tab >= 0 && tab < SHOP_TAB_MAX; }

void ShopScene::createBanner() { TabbedScreenLayout::addFooterBanner(this); }

void ShopScene::createBackground() {
    TabbedScreenLayout::addDriftingBackground(this, kShopBackground);
}

bool ShopScene::createLayout() {
    engine::RefPtr<engine::Node> layout =
        TabbedScreenLayout::attach(this, kSceneShopLayout, "ShopScene");
    if (!layout) {
        return false;
    }
    content_ = NodeLookup::seekWidgetByName(layout.get(), kNodeContent);
    listHeader_ = NodeLookup::seekNodeByName(layout.get(), kNodeListHeader);
    listBackground_ = NodeLookup::seekNodeByName(layout.get(), kNodeListBackground);
    for (int tab = 0; tab < SHOP_TAB_MAX; ++tab) {
        TabbedScreenLayout::bindTab(
            layout.get(), {kShopTabNames[tab], kShopDecorationNames[tab], kShopTabPictures[tab]},
            &tabButtons_[tab], &decorations_[tab]);
    }
    if (!content_) {
        engine::log("ShopScene: the layout has no \"%s\"; no shop", kNodeContent);
        return false;
    }
    TabbedScreenLayout::fitContentAboveBanner(content_);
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
    if (!isValidTab(tab) || views_[tab] || !content_) {
        return;
    }
    engine::RefPtr<engine::Node> view = createTabView(tab);
    if (!view) {
        return;
    }
    view->setContentSize(content_->getContentSize());
    views_[tab] = view.get();
    content_->addChild(view);
}

void ShopScene::createContentOther(int tab) {
    for (int other = 0; other < SHOP_TAB_MAX; ++other) {
        if (other == tab) {
            continue;
        }
        createContent(other);
        if (views_[other]) {
            views_[other]->setVisible(false);
        }
    }
}

engine::Node* ShopScene::getContentItemView(int tab) const {
    return isValidTab(tab) ? views_[tab] : nullptr;
}

engine::ui::Button* ShopScene::getTabButton(int tab) const {
    return isValidTab(tab) ? tabButtons_[tab] : nullptr;
}

void ShopScene::initTab() {
    if (content_) {
        content_->setLocalZOrder(kContentZ);
    }
    if (listHeader_) {
        listHeader_->setLocalZOrder(kListHeaderZ);
    }
    if (listBackground_) {
        listBackground_->setLocalZOrder(kListBackgroundZ);
    }
    for (int tab = 0; tab < SHOP_TAB_MAX; ++tab) {
        if (tabButtons_[tab]) {
            tabButtons_[tab]->setLocalZOrder(kTabButtonZ);
        }
        if (decorations_[tab]) {
            decorations_[tab]->setLocalZOrder(kDecorationBehindZ);
        }
    }
    setTabClickEvent();
    actionTab(selectedTab_, true, false);
}

void ShopScene::setTabClickEvent() {
    const bool complete = TutorialState::isFinished();
    for (int tab = 0; tab < SHOP_TAB_MAX; ++tab) {
        engine::ui::Button* button = tabButtons_[tab];
        // The tutorial leads the player through the hamster tab.
        if (!button || (!complete && tab != SHOP_TAB_HAMSTER)) {
            continue;
        }
        button->addClickEventListener([this, tab](engine::Ref*) { onTabClicked(tab); });
    }
}

void ShopScene::onTabClicked(int tab) {
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    if (tab == selectedTab_ || !isValidTab(tab)) {
        return;
    }
    const int old = selectedTab_;
    actionTab(tab, true, true);
    actionTab(old, false, true);
    selectedTab_ = tab;
}

void ShopScene::actionTab(int tab, bool show, bool animate) {
    if (!isValidTab(tab)) {
        return;
    }
    std::function<void()> onLanded;
    if (tab == SHOP_TAB_HAMSTER && !TutorialState::isFinished()) {
        onLanded = []() { TutorialManager::getInstance()->runNextTutorial(); };
    }
    TabAnimation::actionTab(views_[tab], tabButtons_[tab], decorations_[tab], show, animate,
                            onLanded);
}

void ShopScene::onNoEffectBtn(engine::Ref* sender) {
    PopupManager::getInstance()->onIgnore(sender);
}

void ShopScene::onPurchase(std::string productId, int, bool success) {
    CoinPackCredit::creditOnNextFrame(this, productId, success,
                                      CoinPackCredit::runningScreenHeader(kShopLayerTag));
}

void ShopScene::onEnter() {
    Layer::onEnter();
    MessageManager::getInstance()->addObserver(this);
    createContent(selectedTab_);
    initTab();
    TrackingController::sendScreenTracking(SCREEN_SHOP, "");
}

void ShopScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    scheduleUpdate();
    createContentOther(selectedTab_);
    if (TutorialState::isFinished()) {
        AdManager::getInstance()->showFooterBanner(true);
    } else {
        TutorialManager::getInstance()->runNextTutorial();
    }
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
