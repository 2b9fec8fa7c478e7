#pragma once

#include "game/popup/PopupManager.h"

namespace engine {
class Ref;
}
class MainScene;
class ObjectMappingData;

// What a tap on a food bowl of the cage leads to: the refill popup for an idle bowl; the
// refill itself, which reopens the cage where it was scrolled; and, when none of that food is
// owned, the question to buy some, the buy confirmation, or the offers of a seed exchange or a
// coin purchase when the seeds do not pay for one piece. The bowl being refilled is named by
// MainScene::select_item_no and MainScene::select_pos_no. Owned by its cage screen.
class CageBowlFlow {
public:
    explicit CageBowlFlow(MainScene* screen);

    // A tap on a placed item: only a food bowl nobody eats from, with no popup open, offers
    // its refill.
    void onTouchObjectPos(ObjectMappingData* mapping);
    // The refill popup's confirmation: a refill, or the question to buy what is missing.
    void onFillFoodOk();
    static void fillFood();
    void onCheckSetFoodOk(engine::Ref* sender);
    void onCheckSetFoodCancel(engine::Ref* sender);

    void onCheckBuyOk(engine::Ref* sender);
    void onCheckBuyCancel(engine::Ref* sender);
    // The buy confirmation's result for the missing food.
    void onItemBought(int itemNo, int count, int price, bool isNormalCoin);
    void onFinishBuyOk(engine::Ref* sender);
    void onToPurchaseOk(engine::Ref* sender);
    void onToPurchaseCancel(engine::Ref* sender);
    void onToExchangeOk(engine::Ref* sender);
    void onToExchangeCancel(engine::Ref* sender);
    // The buy confirmation's result for a seed exchange.
    void onExchangeDone(int itemNo, int count, int price, bool isNormalCoin);
    void onShortConfirmOk(engine::Ref* sender);

private:
    PopupManager::Callback button(void (CageBowlFlow::*handler)(engine::Ref*)) const;
    void showShortSeedOffer(bool isNormalCoin);

    MainScene* screen_;
    // The number of the bowl's food owned when the bowl was tapped.
    int fillFoodStock_ = 0;
};
