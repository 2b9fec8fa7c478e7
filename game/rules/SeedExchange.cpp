/*
 * Turns a number of seed packs into seeds of the other kind: the yield is looked up first, the
 * whole request is then checked, and only after that are the two balances in the shared UserData
 * changed.
 */
#include "game/rules/SeedExchange.h"

#include <climits>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/data/ShopItemData.h"
#include "game/scene/ItemPurchase.h"
#include "game/user/UserData.h"

int SeedExchange::getYieldPerPack(int itemNo) {
    const DataTable* data = DataTable::getInstance();
    const MasterItemData* item = data->getMasterItemData(itemNo);
    const ShopItemData* pack = data->getShopItemData(itemNo);
    if (!item || !pack || item->kind != ITEM_KIND_SHOP) {
        return 0;
    }
    // The column is the opposite of the price: a pack paid in free seeds yields goldCoins, one
    // paid in gold yields freeCoins.
    return item->isNormalCoin ? pack->goldCoins : pack->freeCoins;
}

int SeedExchange::exchange(int itemNo, int count, int total, bool isNormalCoin) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    const int per = getYieldPerPack(itemNo);
    // Widened before multiplying: 70000 packs of 40000 seeds give 2800000000 here, which the
    // INT_MAX test below refuses, where an int would have overflowed.
    const long long received = static_cast<long long>(count) * per;
    if (!item || item->kind != ITEM_KIND_SHOP || per < 0 || received > INT_MAX ||
        !ItemPurchase::isValidSale(itemNo, count, total, isNormalCoin)) {
        engine::log("SeedExchange: refused pack %d x %d for %d %s seeds; nothing changed", itemNo,
                    count, total, isNormalCoin ? "free" : "charge");
        return -1;
    }
    UserData* user = UserData::getInstance();
    engine::SettingsStore::Group group(engine::SettingsStore::getInstance());
    if (isNormalCoin) {
        user->addFreeCoinNum(-total, true);
        user->addChargeCoinNum(static_cast<int>(received), true);
    } else {
        user->addChargeCoinNum(-total, true);
        user->addFreeCoinNum(static_cast<int>(received), true);
    }
    return static_cast<int>(received);
}
