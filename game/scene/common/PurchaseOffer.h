#pragma once

#include <functional>
#include <string>

#include "game/popup/PopupManager.h"

namespace engine {
class Ref;
}
struct MasterItemData;

// The one offer flow of every screen that sells an item: the question to buy a missing item;
// the buy confirmation once the seeds pay one piece; when they do not, the seed exchange (free
// seeds short) or the coin purchase (charge seeds short); and the payments and notices that
// follow. The rules of a sale are ItemPurchase's; what differs between the screens is the
// small Policy each hands in.
class PurchaseOffer {
public:
    // What short free seeds lead to.
    enum class ShortFree {
        EXCHANGE_PACK,      // the first exchange pack paid in charge seeds, confirmed here
        SHOP_EXCHANGE_TAB,  // the shop opens on its exchange tab
    };

    struct Policy {
        ShortFree shortFree = ShortFree::EXCHANGE_PACK;
        // A purchase went through (before the sound and the notice).
        std::function<void(const MasterItemData& item, int count)> onBought;
        // An answer that leaves the item unbought: a "no", a cancelled confirmation, an
        // exchange made or refused instead. Empty: nothing to do.
        std::function<void()> onDropped;
        // An exchange went through (before the sound and the notice).
        std::function<void(const MasterItemData& pack, int count)> onExchanged;
    };

    // `owner` (the screen, or the list holding the offer) is kept alive by the open popups.
    PurchaseOffer(engine::Ref* owner, Policy policy);

    // --- Entry points -----------------------------------------------------------------------
    // The buy question (popup 6) with `message`; yes leads to offerSale.
    void offerMissingItem(int itemNo, const std::string& message);
    // The buy confirmation when the seeds pay one piece, else the shortage offer.
    void offerSale(int itemNo);
    // The exchange confirmation of a pack when the seeds pay one, else: free seeds short, the
    // explanation that they cannot be bought; charge seeds short, the coin purchase offer.
    void offerExchange(int packNo);
    // Something that is no item costs more than the player has: the seed exchange (free seeds
    // short) or the coin purchase (charge seeds short) is offered.
    void offerShortSeeds(bool isNormalCoin);

    // --- The confirmation's decisions (public for the screens' tests) -----------------------
    void onItemBought(int itemNo, int count, int price, bool isNormalCoin);
    void onExchangeDone(int itemNo, int count, int price, bool isNormalCoin);

    int getOfferedItemNo() const { return itemNo_; }

    // The message keys of the flow.
    static constexpr const char* kEmptyFoodMessage = "layout_empty_food_msg";
    static constexpr const char* kItemBoughtMessage = "popup_finish_item_buy_text";
    static constexpr const char* kExchangedMessage = "popup_finish_item_exchange_text";
    static constexpr const char* kShortGoldMessage = "shop_shortgold_seed";
    static constexpr const char* kShortFreeMessage = "shop_short_normal_seed";
    static constexpr const char* kShortFreeExchangeMessage = "shop_short_normal_seed_2";
    static constexpr const char* kFreeCoinName = "free_coin";
    static constexpr const char* kGoldCoinName = "gold_coin";

private:
    void onCheckBuyOk(engine::Ref* sender);
    void onCheckBuyCancel(engine::Ref* sender);
    void onFinishBuyOk(engine::Ref* sender);
    void onToPurchaseOk(engine::Ref* sender);
    void onToPurchaseCancel(engine::Ref* sender);
    void onToExchangeOk(engine::Ref* sender);
    void onToExchangeCancel(engine::Ref* sender);
    void onShortConfirmOk(engine::Ref* sender);

    void showShortSeedOffer(bool isNormalCoin);
    void showShortGoldQuestion();
    void showBuyConfirm(int itemNo, void (PurchaseOffer::*decide)(int, int, int, bool),
                        bool cancelDrops);
    void offerExchangePack();
    void dropped() const;
    PopupManager::Callback button(void (PurchaseOffer::*handler)(engine::Ref*));

    engine::Ref* owner_;
    Policy policy_;
    int itemNo_ = 0;  // the item on offer
};
