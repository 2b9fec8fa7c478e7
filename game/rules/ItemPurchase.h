#pragma once

#include <string>

struct MasterItemData;

// The rules every sale of an item follows, whichever screen sells it: which seeds pay for it,
// how many the player may take, and the sale itself, which checks the balance and the owning
// limit first, then pays, then hands the pieces over. A sale that does not pass the checks
// changes nothing.
class ItemPurchase {
public:
    // The balance the item is priced in: free seeds or charge seeds.
    static int getBalance(const MasterItemData& item);
    // The balance of the other kind (what an exchange pack yields).
    static int getOtherBalance(const MasterItemData& item);
    // Pieces the owning limit still allows; 999 for an item without a limit.
    static int getRemaining(const MasterItemData& item);
    // The most pieces the player can take: what the balance pays and the limit allows.
    static int getMaxCount(const MasterItemData& item);
    // The item has a limit and the player owns that many (its shop row is disabled).
    static bool isAtLimit(const MasterItemData& item);
    // The balance pays one piece (the lists open the confirmation only then).
    static bool canPayOne(const MasterItemData& item);

    // The confirmation's decide values describe a sale the rules allow: a known item, a
    // count from 1 to getMaxCount, the total count × price, in the item's kind of seeds.
    static bool isValidSale(int itemNo, int count, int total, bool isNormalCoin);
    // Takes `total` from the balance and adds `count` pieces to the owned items; false, with
    // a log line and nothing changed, when the sale is not valid.
    static bool buy(int itemNo, int count, int total, bool isNormalCoin);
    // Takes `total` from the given balance, never below 0.
    static void pay(bool isNormalCoin, int total);

    // --- Seed exchange ----------------------------------------------------------------------
    // The first exchange pack (in shop order) paid in the other seeds than `wanted`; null when
    // the shop has none.
    static const MasterItemData* findExchangePack(const MasterItemData& wanted);
    // The seeds `count` exchange packs yield, in the other kind than they are paid in; 0 for
    // an item that is no exchange pack.
    static int getExchangeYield(int itemNo, int count, bool isNormalCoin);
    // Pays `total` for `count` packs and credits what they yield; false, with a log line and
    // nothing changed, when the sale is not valid or the item is no pack.
    static bool exchange(int itemNo, int count, int total, bool isNormalCoin);

    // A coin pack bought through the store: counts the purchase and credits its charge
    // seeds. False, with a log line, for a product id no pack has.
    static bool creditCoinPack(const std::string& productId);

    // Pieces an item without an owning limit may still be bought.
    static constexpr int kNoLimitRemaining = 999;

    ItemPurchase() = delete;
};
