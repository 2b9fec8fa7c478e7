#include "game/scene/items/ItemScene.h"

#include "engine/action/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/NodeLookup.h"
#include "game/platform/AdManager.h"
#include "game/platform/MessageManager.h"
#include "game/platform/TrackingController.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/common/CoinPackCredit.h"
#include "game/scene/common/TabAnimation.h"
#include "game/scene/common/TabbedScreenLayout.h"
#include "game/scene/items/ItemFoodView.h"
#include "game/scene/items/ItemHobbyView.h"
#include "game/ui/MenuController.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"

using engine::ui::NodeLookup;
using namespace ShopConstants;

engine::RefPtr<engine::Scene> ItemScene::createScene() { return createScene(ITEM_TAB_FOOD); }

engine::RefPtr<engine::Scene> ItemScene::createScene(int tab) {
    engine::RefPtr<ItemScene> layer = create();
    if (!layer) {
        return nullptr;
    }
    layer->setSelectedTab(tab);
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, 0, kItemLayerTag);
    return scene;
}

engine::RefPtr<ItemScene> ItemScene::create() {
    engine::RefPtr<ItemScene> layer(new ItemScene());
    return layer->init() ? layer : nullptr;
}

bool ItemScene::init() {
    if (!Layer::init()) {
        return false;
    }
    createBanner();
    MenuController::getInstance()->createHeaderMenu(this, SCREEN_NAME_ITEM);
    createBackground();
    if (!createLayout()) {
        return false;
    }
    createGrids();
    BackEventController::setBackEventLisner(this, TRANSITION_MENU);
    return true;
}

void ItemScene::setSelectedTab(int tab) {
    if (!isValidTab(tab)) {
        engine::log("ItemScene: there is no tab %d; the food tab opens", tab);
        tab = ITEM_TAB_FOOD;
    }
    selectedTab_ = tab;
}

bool ItemScene::isValidTab(int tab) { return tab >= 0 && tab < ITEM_TAB_MAX; }

void ItemScene::createBanner() { TabbedScreenLayout::addFooterBanner(this); }

void ItemScene::createBackground() {
    TabbedScreenLayout::addDriftingBackground(this, kItemBackground);
}

bool ItemScene::createLayout() {
    engine::RefPtr<engine::Node> layout =
        TabbedScreenLayout::attach(this, kSceneItemLayout, "ItemScene");
    if (!layout) {
        return false;
    }
    content_ = NodeLookup::seekWidgetByName(layout.get(), kNodeContent);
    listHeader_ = NodeLookup::seekNodeByName(layout.get(), kNodeListHeader);
    listBackground_ = NodeLookup::seekNodeByName(layout.get(), kNodeListBackground);
    for (int tab = 0; tab < ITEM_TAB_MAX; ++tab) {
        TabbedScreenLayout::bindTab(
            layout.get(), {kItemTabNames[tab], kItemDecorationNames[tab], kItemTabPictures[tab]},
            &tabButtons_[tab], &decorations_[tab]);
    }
    if (!content_) {
        engine::log("ItemScene: the layout has no \"%s\"; no owned-items screen", kNodeContent);
        return false;
    }
    TabbedScreenLayout::fitContentAboveBanner(content_);
    return true;
}

void ItemScene::createGrids() {
    engine::RefPtr<engine::Node> grids[ITEM_TAB_MAX] = {ItemFoodView::create(),
                                                        ItemHobbyView::create()};
    for (int tab = 0; tab < ITEM_TAB_MAX; ++tab) {
        if (!grids[tab]) {
            continue;
        }
        grids[tab]->setContentSize(content_->getContentSize());
        grids_[tab] = grids[tab].get();
        content_->addChild(grids[tab]);
    }
}

engine::Node* ItemScene::getGridView(int tab) const {
    return isValidTab(tab) ? grids_[tab] : nullptr;
}

engine::ui::Button* ItemScene::getTabButton(int tab) const {
    return isValidTab(tab) ? tabButtons_[tab] : nullptr;
}

void ItemScene::initTab() {
    if (content_) {
        content_->setLocalZOrder(kContentZ);
    }
    if (listBackground_) {
        listBackground_->setLocalZOrder(kListBackgroundZ);
    }
    if (listHeader_) {
        listHeader_->setLocalZOrder(kListHeaderZ);
    }
    for (int tab = 0; tab < ITEM_TAB_MAX; ++tab) {
        if (tabButtons_[tab]) {
            tabButtons_[tab]->setLocalZOrder(kTabButtonZ);
        }
        if (decorations_[tab]) {
            decorations_[tab]->setLocalZOrder(kDecorationBehindZ);
        }
        if (grids_[tab]) {
            grids_[tab]->setVisible(false);
        }
    }
    setTabClickEvent();
    actionTab(selectedTab_, true, false);
}

void ItemScene::setTabClickEvent() {
    for (int tab = 0; tab < ITEM_TAB_MAX; ++tab) {
        if (engine::ui::Button* button = tabButtons_[tab]) {
            button->addClickEventListener([this, tab](engine::Ref*) { onTabClicked(tab); });
        }
    }
}

void ItemScene::onTabClicked(int tab) {
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    if (tab == selectedTab_ || !isValidTab(tab)) {
        return;
    }
    const int old = selectedTab_;
    actionTab(tab, true, true);
    actionTab(old, false, true);
    selectedTab_ = tab;
}

void ItemScene::actionTab(int tab, bool show, bool animate) {
    if (isValidTab(tab)) {
        TabAnimation::actionTab(grids_[tab], tabButtons_[tab], decorations_[tab], show, animate,
                                nullptr);
    }
}

void ItemScene::onPurchase(std::string productId, int, bool success) {
    CoinPackCredit::creditOnNextFrame(this, productId, success,
                                      CoinPackCredit::runningScreenHeader(kItemLayerTag));
}

void ItemScene::onEnter() {
    Layer::onEnter();
    TrackingController::sendScreenTracking(SCREEN_ITEM, "");
    MessageManager::getInstance()->addObserver(this);
    initTab();
}

void ItemScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    AdManager::getInstance()->showFooterBanner(true);
    scheduleUpdate();
}

void ItemScene::onExitTransitionDidStart() {
    AdManager::getInstance()->showFooterBanner(false);
    Layer::onExitTransitionDidStart();
}

void ItemScene::onExit() {
    MessageManager::getInstance()->removeObserver(this);
    Layer::onExit();
}

void ItemScene::update(float) {}
