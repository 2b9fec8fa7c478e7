/*
 * Sells the next cage page for seeds. The number of extensions already bought decides which item
 * is on sale and which page it opens, and the data tables supply the item, the page's bowl
 * position and the starting food. extend looks all of these up and checks them before its first
 * write, so a refusal leaves the player's data untouched.
 */
#include "game/rules/CageExtension.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/data/DataTable.h"
#include "game/data/FoodData.h"
#include "game/data/MasterItemData.h"
#include "game/data/ObjectPositionData.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/UserData.h"

namespace {

constexpr int kFoodBowlPlacement = 0;

int balanceFor(const MasterItemData& item) {
    UserData* user = UserData::getInstance();
    return item.isNormalCoin ? user->getFreeCoinNum() : user->getChargeCoinNum();
}

}  // namespace

const MasterItemData* CageExtension::getNextExtendItem() {
    return getNextExtendItem(UserData::getInstance()->getExtentionPages());
}

const MasterItemData* CageExtension::getNextExtendItem(int extentionPages) {
    // Only 0 and 1 pass; at 2 both extensions are owned.
    if (extentionPages < 0 || extentionPages >= kMaxExtentionPages) {
        return nullptr;
    }
    const int kind = extentionPages == 0 ? ITEM_KIND_EXTENTION_1 : ITEM_KIND_EXTENTION_2;
    const auto& items = DataTable::getInstance()->getMasterItemDataMap();
    // Walks the keys downwards, so the first match has the highest number: of items 31 and 35 of
    // the same kind, 35 is returned.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->second.kind == kind) {
            return &it->second;
        }
    }
    return nullptr;
}

int CageExtension::findFoodBowlPosition(int page) {
    for (const auto& entry : DataTable::getInstance()->getObjectPositionDataMap()) {
        if (entry.second.page == page && entry.second.placementKind == kFoodBowlPlacement) {
            return entry.first;
        }
    }
    return 0;
}

int CageExtension::extend() {
    UserData* user = UserData::getInstance();
    const MasterItemData* item = getNextExtendItem();
    if (!item) {
        engine::log("CageExtension: the cage has no extension left; nothing changed");
        return -1;
    }
    // Pages count from 0, so the new extension count is also the new page's number: a player with
    // none opens page 1.
    const int page = user->getExtentionPages() + 1;
    const int bowl = findFoodBowlPosition(page);
    // A result of 0 means no bowl was found and must not be used as a position.
    ObjectMappingData* mapping = bowl > 0 ? user->getObjectMappingData(bowl) : nullptr;
    const FoodData* food = DataTable::getInstance()->getFoodData(kStartFoodItemNo);
    if (!mapping || !food) {
        engine::log(
            "CageExtension: page %d has no food bowl or food %d is unknown; nothing "
            "changed",
            page, kStartFoodItemNo);
        return -1;
    }
    // A negative price would pass the balance check and then add seeds, as the payment adds
    // -price.
    if (item->price < 0 || balanceFor(*item) < item->price) {
        engine::log("CageExtension: %d seeds do not pay the extension's %d; nothing changed",
                    balanceFor(*item), item->price);
        return -1;
    }
    const bool isNormalCoin = item->isNormalCoin;
    const int price = item->price;
    engine::SettingsTransaction action;
    user->setExtentionPages(page);
    mapping->itemNo = kStartFoodItemNo;
    // The save takes no argument, so the new item number must already be in the mapping.
    user->saveObjectMappingData();
    user->setFoodItemNo(page, kStartFoodItemNo);
    user->setFoodStatus(page, food->eatTime, true);
    if (isNormalCoin) {
        user->addFreeCoinNum(-price, true);
    } else {
        user->addChargeCoinNum(-price, true);
    }
    return page;
}
