/*
 * Runs the owned-items screen on top of TabbedScreen, which receives the layout, names and
 * pictures through the constructor. init builds the screen first, then adds one grid per tab and
 * registers the back event. Entering the stage hides the grids before initTab runs, and message
 * observing lasts from onEnter to onExit.
 */
#include "game/scene/items/ItemScene.h"

#include "game/platform/AdManager.h"
#include "game/platform/MessageManager.h"
#include "game/platform/TrackingController.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/items/ItemFoodView.h"
#include "game/scene/items/ItemHobbyView.h"

using namespace ShopConstants;

ItemScene::ItemScene()
    : TabbedScreen({"ItemScene", "owned-items screen", kItemLayerTag, SCREEN_NAME_ITEM,
                    kSceneItemLayout, kItemBackground, kItemTabNames, kItemDecorationNames,
                    kItemTabPictures, ITEM_TAB_MAX, false}) {}

engine::RefPtr<engine::Scene> ItemScene::createScene() { return createScene(ITEM_TAB_FOOD); }

engine::RefPtr<engine::Scene> ItemScene::createScene(int tab) { return inScene(create(), tab); }

engine::RefPtr<ItemScene> ItemScene::create() {
    engine::RefPtr<ItemScene> layer(new ItemScene());
    return layer->init() ? layer : nullptr;
}

bool ItemScene::init() {
    if (!Layer::init()) {
        return false;
    }
    // A screen that cannot be built ends init before any grid is made, and create then returns
    // null.
    if (!buildScreen()) {
        return false;
    }
    createGrids();
    BackEventController::setBackEventLisner(this, TRANSITION_MENU);
    return true;
}

void ItemScene::createGrids() {
    // The position in this array is the tab number given to addTabView, so the views must stand in
    // the order of the tab constants, one for each tab.
    engine::RefPtr<engine::Node> grids[ITEM_TAB_MAX] = {ItemFoodView::create(),
                                                        ItemHobbyView::create()};
    for (int tab = 0; tab < ITEM_TAB_MAX; ++tab) {
        addTabView(tab, grids[tab]);
    }
}

void ItemScene::onEnter() {
    Layer::onEnter();
    TrackingController::sendScreenTracking(SCREEN_ITEM, "");
    MessageManager::getInstance()->addObserver(this);
    for (int tab = 0; tab < ITEM_TAB_MAX; ++tab) {
        // A tab may have no grid, so each lookup is checked before the grid is hidden.
        if (engine::Node* grid = getGridView(tab)) {
            grid->setVisible(false);
        }
    }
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
    // Pairs with addObserver in onEnter. Without it the manager would keep a screen that has left
    // the stage on its list, and the next onEnter would add it once more.
    MessageManager::getInstance()->removeObserver(this);
    Layer::onExit();
}

void ItemScene::update(float) {}
