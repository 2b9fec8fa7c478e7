#pragma once

#include <string>

struct MasterItemData;

// What the layout editor needs to sell the player a missing item: whether the seeds pay one
// piece, the seed exchange to offer when they do not, the payments of a purchase and of an
// exchange, their messages, and the crediting of a coin pack bought through the store.
class LayoutBuyOffer {
public:
    // The balance of the item's seeds covers one piece.
    static bool canPayOne(const MasterItemData& item);
    // The first exchange pack (in shop order) paid in the other seeds than `wanted`; null when
    // the shop has none.
    static const MasterItemData* findExchangePack(const MasterItemData& wanted);

    // Takes `price` from the seeds it was paid in and adds `count` pieces of the item.
    static void payItem(int itemNo, int count, int price, bool isNormalCoin);
    // Takes `price` from the seeds paid and credits `count` packs of the other seeds; the
    // amount credited, or -1 (and nothing changed) when the pack is not in the shop.
    static int payExchange(int packNo, int count, int price, bool isNormalCoin);
    // Counts the purchase and credits the pack's gold seeds; false for an unknown product.
    static bool creditCoinPack(const std::string& productId);

    static std::string boughtMessage(int itemNo, int count);
    static std::string exchangedMessage(bool paidNormalCoin, int price, int received);

    LayoutBuyOffer() = delete;
};
