#pragma once

#include "game/platform/TrackingController.h"
#include "game/scene/common/PurchaseOffer.h"
#include "game/scene/shop/ShopRowListView.h"

// The list of one kind of shop item with the buy flow behind each row: a player who can pay
// one piece gets the buy confirmation, one who cannot is offered the seed exchange
// (free-seed items) or the coin purchase (charge-seed items), through the shared purchase
// offer. FoodView and HobbyView are its two kinds.
class ShopListView : public ShopRowListView {
public:
    // The buy flow of one item (tracking, sound, then the confirmation or the shortage offer).
    void onBuy(int itemNo);
    // The confirmation's decide callback: checks the sale, pays, hands the pieces over,
    // refreshes the row and the header and tells the player.
    void onBuyDecided(int itemNo, int count, int total, bool isNormalCoin);
    PurchaseOffer& getOffer() { return offer_; }

    int getKind() const { return kind_; }

protected:
    ShopListView() = default;
    // Builds the rows of the items of `kind`.
    bool initWithKind(int kind, _e_event_type beforeEvent, _e_event_type buyEvent);

private:
    // Rows hear taps only once the tutorial is over.
    bool rowsHearTaps() const override;
    // No popup open: the buy flow.
    void onRowTapped(int itemNo) override;
    PurchaseOffer::Policy shopPolicy();

    int kind_ = 0;
    _e_event_type beforeEvent_ = EVENT_SHOP_FOOD_BEFORE;
    _e_event_type buyEvent_ = EVENT_SHOP_FOOD_BUY;
    PurchaseOffer offer_{this, shopPolicy()};
};
