#include "game/scene/shop/ShopListView.h"

#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/shop/ShopHeader.h"
#include "game/util/AudioManager.h"
#include "game/util/TutorialState.h"

bool ShopListView::initWithKind(int kind, _e_event_type beforeEvent, _e_event_type buyEvent) {
    kind_ = kind;
    beforeEvent_ = beforeEvent;
    buyEvent_ = buyEvent;
    return initRows(kind, {"ShopListView", "item", ShopConstants::kBuyOn, ShopConstants::kBuyOff});
}

bool ShopListView::rowsHearTaps() const { return TutorialState::isFinished(); }

void ShopListView::onRowTapped(int itemNo) {
    // The buy button passes its touches on, so the row's base below it hears the same tap;
    // the first of the two opens the popup and the second finds it open.
    if (PopupManager::getInstance()->isShowingPopup()) {
        return;
    }
    onBuy(itemNo);
}

void ShopListView::onBuy(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    if (!item) {
        return;
    }
    TrackingController::sendEventTracking(beforeEvent_, 0, item->name);
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    offer_.offerSale(itemNo);
}

void ShopListView::onBuyDecided(int itemNo, int count, int total, bool isNormalCoin) {
    offer_.onItemBought(itemNo, count, total, isNormalCoin);
}

PurchaseOffer::Policy ShopListView::shopPolicy() {
    PurchaseOffer::Policy policy;
    // Short free seeds lead to the shop's own exchange tab.
    policy.shortFree = PurchaseOffer::ShortFree::SHOP_EXCHANGE_TAB;
    policy.onBought = [this](const MasterItemData& item, int count) {
        TrackingController::sendEventTracking(buyEvent_, count, item.name);
        updateView(item.itemNo);
        ShopHeader::updateSeeds();
    };
    return policy;
}
