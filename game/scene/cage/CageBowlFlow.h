#pragma once

#include "game/scene/common/PurchaseOffer.h"

namespace engine {
class Ref;
}
class MainScene;
class ObjectMappingData;

// What a tap on a food bowl of the cage leads to: the refill popup for an idle bowl; the
// refill itself, which reopens the cage where it was scrolled; and, when none of that food is
// owned, the offer to buy some (the shared purchase offer, with the seed exchange or the coin
// purchase when the seeds do not pay for one piece). The bowl being refilled is named by
// MainScene::select_item_no and MainScene::select_pos_no. Owned by its cage screen.
class CageBowlFlow {
public:
    explicit CageBowlFlow(MainScene* screen);

    // A tap on a placed item: only a food bowl nobody eats from, with no popup open, offers
    // its refill.
    void onTouchObjectPos(ObjectMappingData* mapping);
    // The refill popup's confirmation: a refill, or the offer to buy what is missing.
    void onFillFoodOk();
    static void fillFood();
    void onCheckSetFoodOk(engine::Ref* sender);
    void onCheckSetFoodCancel(engine::Ref* sender);

    // The offer of the missing food.
    PurchaseOffer& getOffer() { return offer_; }

private:
    MainScene* screen_;
    PurchaseOffer offer_;
    // The number of the bowl's food owned when the bowl was tapped.
    int fillFoodStock_ = 0;
};
