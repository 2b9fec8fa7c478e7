/*
 * Prices, checks and settles item sales and seed exchanges against the player's two seed balances.
 * The owning limit and the balance meet in getMaxCount, isValidSale tests a decision against that,
 * and buy and exchange refuse whatever isValidSale rejects before any balance moves. Balances and
 * owned pieces are read from UserData on each call, so a decision is judged by the state at the
 * moment of the sale. Each sale's changes sit in one SettingsTransaction, and the result of its
 * commit is what the caller gets back.
 */
#include "game/rules/ItemPurchase.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/data/PurchaseData.h"
#include "game/user/UserData.h"

int ItemPurchase::getBalance(const MasterItemData& item) {
    UserData* user = UserData::getInstance();
    return item.isNormalCoin ? user->getFreeCoinNum() : user->getChargeCoinNum();
}

int ItemPurchase::getOtherBalance(const MasterItemData& item) {
    UserData* user = UserData::getInstance();
    return item.isNormalCoin ? user->getChargeCoinNum() : user->getFreeCoinNum();
}

// A limit of 0 or less means no limit. Owned pieces may exceed a limit, so the difference is
// clamped: a limit of 5 with 7 owned gives 0, not −2, and getMaxCount relies on that.
int ItemPurchase::getRemaining(const MasterItemData& item) {
    if (item.maxPossessing <= 0) {
        return kNoLimitRemaining;
    }
    const int owned = UserData::getInstance()->getPossessingItemNum(item.itemNo);
    return std::max(item.maxPossessing - owned, 0);
}

int ItemPurchase::getMaxCount(const MasterItemData& item) {
    const int remaining = getRemaining(item);
    if (item.price < 0) {
        // A negative price would pay the player for buying; the data is broken.
        return 0;
    }
    // A free item must leave here, because the division below would otherwise divide by zero; only
    // the owning limit bounds it.
    if (item.price == 0) {
        return remaining;
    }
    // Integer division drops the part of a piece the balance can't pay: a balance of 250 at price
    // 60 pays 4, and with 3 remaining the answer is 3.
    return std::min(getBalance(item) / item.price, remaining);
}

bool ItemPurchase::isAtLimit(const MasterItemData& item) {
    return item.maxPossessing > 0 &&
           UserData::getInstance()->getPossessingItemNum(item.itemNo) >= item.maxPossessing;
}

bool ItemPurchase::canPayOne(const MasterItemData& item) {
    return item.price >= 0 && getBalance(item) >= item.price;
}

bool ItemPurchase::isValidSale(int itemNo, int count, int total, bool isNormalCoin) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    // The null test must come first, since the later tests read the row. A count below 1 is
    // refused separately because getMaxCount only bounds it from above.
    if (!item || item->isNormalCoin != isNormalCoin || count < 1 || count > getMaxCount(*item)) {
        return false;
    }
    // Multiplied as long long, so a large count times price can't overflow int and match `total`
    // by accident. For example, 3 pieces at 120 are valid only with a total of 360.
    return static_cast<long long>(count) * item->price == total;
}

bool ItemPurchase::buy(int itemNo, int count, int total, bool isNormalCoin) {
    if (!isValidSale(itemNo, count, total, isNormalCoin)) {
        engine::log("ItemPurchase: refused item %d x %d for %d %s seeds; nothing was bought",
                    itemNo, count, total, isNormalCoin ? "free" : "charge");
        return false;
    }
    // The seeds paid and the pieces received reach the store together.
    engine::SettingsTransaction sale;
    pay(isNormalCoin, total);
    UserData::getInstance()->addPossessingItemNum(itemNo, count);
    // False here means the commit failed, although the sale itself passed the checks.
    return sale.commit();
}

void ItemPurchase::pay(bool isNormalCoin, int total) {
    // The amount is negated below, so a negative total would turn the payment into a credit.
    if (total < 0) {
        engine::log("ItemPurchase: a payment of %d seeds would add seeds; ignored", total);
        return;
    }
    UserData* user = UserData::getInstance();
    if (isNormalCoin) {
        user->addFreeCoinNum(-total, true);
    } else {
        user->addChargeCoinNum(-total, true);
    }
}

bool ItemPurchase::creditCoinPack(const std::string& productId) {
    const PurchaseData* pack = DataTable::getInstance()->getPurchaseData(productId);
    if (!pack) {
        engine::log("ItemPurchase: no coin pack has the product id \"%s\"; nothing credited",
                    productId.c_str());
        return false;
    }
    engine::SettingsTransaction credit;
    UserData::getInstance()->addBuyCount(pack->packNo);
    UserData::getInstance()->addChargeCoinNum(pack->goldCoins, true);
    return credit.commit();
}

const MasterItemData* ItemPurchase::findExchangePack(const MasterItemData& wanted) {
    const DataTable* data = DataTable::getInstance();
    for (const auto& [itemNo, row] : data->getShopItemDataMap()) {
        const MasterItemData* pack = data->getMasterItemData(itemNo);
        // An exchange is useful only when its pack is paid in the seeds the player is not short
        // of, hence the opposite isNormalCoin.
        if (pack && pack->kind == ITEM_KIND_SHOP && pack->isNormalCoin != wanted.isNormalCoin) {
            return pack;
        }
    }
    return nullptr;
}

int ItemPurchase::getExchangeYield(int itemNo, int count, bool isNormalCoin) {
    const ShopItemData* row = DataTable::getInstance()->getShopItemData(itemNo);
    if (!row) {
        return 0;
    }
    // `isNormalCoin` names the seeds paid, so the yield is read from the other column: 2 packs
    // paid in free seeds, with goldCoins at 10, yield 20 charge seeds.
    return count * (isNormalCoin ? row->goldCoins : row->freeCoins);
}

bool ItemPurchase::exchange(int itemNo, int count, int total, bool isNormalCoin) {
    // A pack the shop does not have, an item that is no pack (its shop row yields nothing), or
    // a decision the balance does not pay, changes nothing.
    const MasterItemData* pack = DataTable::getInstance()->getMasterItemData(itemNo);
    if (!DataTable::getInstance()->getShopItemData(itemNo) || !pack ||
        pack->kind != ITEM_KIND_SHOP || !isValidSale(itemNo, count, total, isNormalCoin)) {
        engine::log("ItemPurchase: refused exchange pack %d x %d for %d seeds", itemNo, count,
                    total);
        return false;
    }
    const int received = getExchangeYield(itemNo, count, isNormalCoin);
    engine::SettingsTransaction exchange;
    pay(isNormalCoin, total);
    UserData* user = UserData::getInstance();
    // Credits the opposite balance to the one pay() has just charged; this branch must stay in
    // step with the choice in getExchangeYield.
    if (isNormalCoin) {
        user->addChargeCoinNum(received, true);
    } else {
        user->addFreeCoinNum(received, true);
    }
    return exchange.commit();
}
