/*
 * Fills a user's records, choosing items from DataTable and storing them through UserData. One
 * food is picked first and serves both the page feeding and the bowl positions, so the two agree.
 * The mappings are changed in place and saved once after the loop. DataTable must already hold its
 * foods, since the eating time is read straight from the chosen record.
 */
#include "FullCage.h"

#include "game/data/DataTable.h"
#include "game/user/UserData.h"

namespace {

int longestFood() {
    const DataTable* data = DataTable::getInstance();
    int best = 0;
    for (const auto& [itemNo, food] : data->getFoodDataMap()) {
        // 0 marks that nothing is chosen yet; the strict comparison lets the first food met win a
        // tie.
        if (best == 0 || food.eatTime > data->getFoodData(best)->eatTime) {
            best = itemNo;
        }
    }
    return best;
}

// The first item that may stand on a position of this placement kind: a food's bowl on bowl
// positions, a toy elsewhere.
int itemForPlacement(int placementKind, int food) {
    const DataTable* data = DataTable::getInstance();
    if (placementKind == 0) {
        return food;
    }
    for (const auto& [itemNo, object] : data->getObjectDataMap()) {
        const MasterItemData* item = data->getMasterItemData(itemNo);
        if (object.placementKind == placementKind && item && item->kind == ITEM_KIND_OBJECT) {
            return itemNo;
        }
    }
    return 0;
}

}  // namespace

void fillWholeCage(UserData* user) {
    user->setExtentionPages(PAGE_THIRD);
    const int food = longestFood();
    const int eatTime = DataTable::getInstance()->getFoodData(food)->eatTime;
    for (int page = PAGE_FIRST; page <= PAGE_THIRD; ++page) {
        user->setFoodItemNo(page, food);
        user->setFoodStatus(page, eatTime, true);
    }
    for (const auto& [positionId, mapping] : user->getObjectMappingData()) {
        const ObjectPositionData* position =
            DataTable::getInstance()->getObjectPositionData(positionId);
        // An unknown position id is left empty with 0, as is one whose kind no toy fits.
        mapping->itemNo = position ? itemForPlacement(position->placementKind, food) : 0;
        mapping->resetActionNo();
    }
    user->saveObjectMappingData();
    user->clearThanksHamsterDataList();
    for (int id = 1; id <= UserData::HAMSTER_ID_MAX; ++id) {
        if (!user->isHaveHamId(id)) {
            user->addPossessingHamsterData(id);
        }
        user->addPossessingHamsterFriendlyPoint(id, 100, true);
    }
}
