#include "game/scene/LayoutBuyOffer.h"

#include "engine/base/Log.h"
#include "game/data/DataTable.h"
#include "game/scene/LayoutConstants.h"
#include "game/user/UserData.h"
#include "game/util/Localization.h"
#include "game/util/MessageFormat.h"

namespace {

using namespace LayoutConstants;

int balance(bool isNormalCoin) {
    const UserData* user = UserData::getInstance();
    return isNormalCoin ? user->getFreeCoinNum() : user->getChargeCoinNum();
}

void addSeeds(bool isNormalCoin, int delta) {
    UserData* user = UserData::getInstance();
    if (isNormalCoin) {
        user->addFreeCoinNum(delta, true);
    } else {
        user->addChargeCoinNum(delta, true);
    }
}

std::string coinName(bool isNormalCoin) {
    return LocalizedString(isNormalCoin ? kFreeCoinName : kGoldCoinName, "");
}

}  // namespace

bool LayoutBuyOffer::canPayOne(const MasterItemData& item) {
    return balance(item.isNormalCoin) >= item.price;
}

const MasterItemData* LayoutBuyOffer::findExchangePack(const MasterItemData& wanted) {
    const DataTable* data = DataTable::getInstance();
    for (const auto& [itemNo, row] : data->getShopItemDataMap()) {
        const MasterItemData* pack = data->getMasterItemData(itemNo);
        if (pack && pack->kind == ITEM_KIND_SHOP && pack->isNormalCoin != wanted.isNormalCoin) {
            return pack;
        }
    }
    return nullptr;
}

void LayoutBuyOffer::payItem(int itemNo, int count, int price, bool isNormalCoin) {
    addSeeds(isNormalCoin, -price);
    UserData::getInstance()->addPossessingItemNum(itemNo, count);
}

int LayoutBuyOffer::payExchange(int packNo, int count, int price, bool isNormalCoin) {
    const ShopItemData* row = DataTable::getInstance()->getShopItemData(packNo);
    if (!row) {
        engine::log("LayoutBuyOffer::payExchange: pack %d is not in the shop; nothing exchanged",
                    packNo);
        return -1;
    }
    const int received = count * (isNormalCoin ? row->goldCoins : row->freeCoins);
    addSeeds(isNormalCoin, -price);
    addSeeds(!isNormalCoin, received);
    return received;
}

bool LayoutBuyOffer::creditCoinPack(const std::string& productId) {
    const PurchaseData* pack = DataTable::getInstance()->getPurchaseData(productId);
    if (!pack) {
        engine::log("LayoutScene::onPurchase: no coin pack has product id %s; nothing credited",
                    productId.c_str());
        return false;
    }
    UserData* user = UserData::getInstance();
    user->addBuyCount(pack->packNo);
    user->addChargeCoinNum(pack->goldCoins, true);
    return true;
}

std::string LayoutBuyOffer::boughtMessage(int itemNo, int count) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    return formatMessage(LocalizedString(kItemBoughtMessage, ""),
                         {item ? item->name : std::string(), std::to_string(count)});
}

std::string LayoutBuyOffer::exchangedMessage(bool paidNormalCoin, int price, int received) {
    return formatMessage(LocalizedString(kExchangedMessage, ""),
                         {coinName(paidNormalCoin), std::to_string(price),
                          coinName(!paidNormalCoin), std::to_string(received)});
}
