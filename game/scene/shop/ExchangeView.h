#pragma once

#include "game/scene/common/PurchaseOffer.h"
#include "game/scene/shop/ShopRowListView.h"

// The shop's exchange tab: a row per exchange pack, in the order of the shop item table. A
// pack is paid in one kind of seeds and gives a fixed number of the other kind per pack; the
// buy confirmation chooses how many. A player short of free seeds is told so (free seeds
// cannot be bought); one short of gold seeds is offered the coin purchase. The flow is the
// shared purchase offer's.
class ExchangeView : public ShopRowListView {
public:
    static engine::RefPtr<ExchangeView> create();

    void onExchange(int itemNo);
    PurchaseOffer& getOffer() { return offer_; }

private:
    ExchangeView() = default;
    // No popup open or asked for: the exchange flow.
    void onRowTapped(int itemNo) override;
    PurchaseOffer::Policy exchangePolicy();

    PurchaseOffer offer_{this, exchangePolicy()};
};
