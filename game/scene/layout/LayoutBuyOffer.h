#pragma once

#include "game/scene/common/PurchaseOffer.h"

class LayoutScene;

// The layout editor's offer of a missing item: the question to buy it (popup 6), worded by
// what is missing, then the shared purchase offer (the buy confirmation, or the coin purchase
// or a seed exchange when the seeds do not pay one piece). In position-first mode every answer
// but a purchase of the item drops the pick; a purchase drops it too once the counts show it.
class LayoutBuyOffer {
public:
    explicit LayoutBuyOffer(LayoutScene* screen);

    // Popup 6 when the item is missing; false when it is at hand or at its limit.
    bool offerMissingItem(int itemNo);

    PurchaseOffer& getOffer() { return offer_; }

private:
    PurchaseOffer offer_;
};
