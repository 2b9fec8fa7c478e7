/*
 * Lists the exchange packs as shop rows and turns a tap on one into an offer. The tap runs through
 * onRowTapped and onExchange into offer_, which reports a finished exchange through the callback
 * set in exchangePolicy.
 */
#include "game/scene/shop/ExchangeView.h"

#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/platform/TrackingController.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PurchaseConstants.h"
#include "game/scene/shop/ShopHeader.h"
#include "game/util/AudioManager.h"

engine::RefPtr<ExchangeView> ExchangeView::create() {
    engine::RefPtr<ExchangeView> view(new ExchangeView());
    return view->initRows(ITEM_KIND_SHOP, {"ExchangeView", "pack", PurchaseConstants::kExchangeOn,
                                           PurchaseConstants::kExchangeOff})
               ? view
               : nullptr;
}

void ExchangeView::onRowTapped(int itemNo) {
    // The button passes its touches on, so the row's base hears the same tap: only the first
    // of the two asks.
    PopupManager* popups = PopupManager::getInstance();
    // A popup can be asked for without showing yet, so both states are tested.
    if (popups->isShowingPopup() || popups->isRequested(POPUP_COMMON_YES_NO) ||
        popups->isRequested(POPUP_COMMON_YES)) {
        return;
    }
    onExchange(itemNo);
}

void ExchangeView::onExchange(int itemNo) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    // An item number without master data stops here, before the event and the sound.
    if (!item) {
        return;
    }
    TrackingController::sendEventTracking(EVENT_SHOP_EXCHANGE_BEFORE, 0, item->name);
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    offer_.offerExchange(itemNo);
}

PurchaseOffer::Policy ExchangeView::exchangePolicy() {
    PurchaseOffer::Policy policy;
    // Captures the bare view pointer, so it may run only while the view lives.
    policy.onExchanged = [this](const MasterItemData& pack, int) {
        TrackingController::sendEventTracking(EVENT_SHOP_EXCHANGE_DONE, 0, pack.name);
        updateView(pack.itemNo);
        ShopHeader::updateSeeds();
    };
    return policy;
}
