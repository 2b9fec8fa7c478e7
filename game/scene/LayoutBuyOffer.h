#pragma once

#include "engine/base/Ref.h"

class LayoutScene;
struct MasterItemData;

// The layout editor's offer of a missing item: the question to buy it (popup 6); when the
// seeds do not pay one piece, the coin purchase (charge seeds) or a seed exchange (free
// seeds) instead; the buy confirmation, and the payments and messages of a purchase and of an
// exchange. In position-first mode every answer but a purchase of the item drops the pick.
class LayoutBuyOffer {
public:
    explicit LayoutBuyOffer(LayoutScene* screen) : screen_(screen) {}

    // Popup 6 when the item is missing; false when it is at hand or at its limit.
    bool offerMissingItem(int itemNo);

    void onCheckBuyOk(engine::Ref* sender);
    void onCheckBuyCancel(engine::Ref* sender);
    // The buy confirmation's decision and its cancel.
    void onItemBought(int itemNo, int count, int price, bool isNormalCoin);
    void onItemBuyCancel(int itemNo);
    void onFinishBuyOk(engine::Ref* sender);
    void onToPurchaseOk(engine::Ref* sender);
    void onToPurchaseCancel(engine::Ref* sender);
    void onToExchangeOk(engine::Ref* sender);
    void onToExchangeCancel(engine::Ref* sender);
    // The buy confirmation's decision for a seed exchange pack.
    void onExchangeDone(int itemNo, int count, int price, bool isNormalCoin);
    void onShortConfirmOk(engine::Ref* sender);

    // The first exchange pack (in shop order) paid in the other seeds than `wanted`; null when
    // the shop has none.
    static const MasterItemData* findExchangePack(const MasterItemData& wanted);

private:
    void showShortSeedOffer(bool isNormalCoin);

    LayoutScene* screen_;
};
