#include "game/rules/BowlRefill.h"

#include "engine/base/Log.h"
#include "game/data/DataTable.h"
#include "game/sim/HamController.h"
#include "game/user/UserData.h"

bool BowlRefill::fillFood(int positionId, int itemNo) {
    UserData* user = UserData::getInstance();
    const DataTable* data = DataTable::getInstance();
    ObjectMappingData* mapping = user->getObjectMappingData(positionId);
    const MasterItemData* item = data->getMasterItemData(itemNo);
    const ObjectPositionData* position =
        mapping ? data->getObjectPositionData(mapping->positionId) : nullptr;
    const FoodData* food = data->getFoodData(itemNo);
    if (!mapping || !item || !position || !food) {
        engine::log("MainScene::fillFood: no bowl of food %d at position %d; nothing refilled",
                    itemNo, positionId);
        return false;
    }
    user->setFoodItemNo(position->page, itemNo);
    user->setFoodStatus(position->page, food->eatTime, true);
    user->addPossessingItemNum(itemNo, -1);
    HamController::setThanksHamData(mapping);
    user->saveThanksHamsterDataList();
    mapping->itemNo = itemNo;
    mapping->resetActionNo();
    return true;
}
