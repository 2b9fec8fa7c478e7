#include "game/rules/BowlRefill.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsTransaction.h"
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
    // One action: the bowl, the piece it takes, the thanks of the visits it ends and the
    // bowl's position all reach the store, or none of them. The position is written too, so
    // that the ended visits cannot run on (and pay again) after a restart.
    engine::SettingsTransaction refill;
    user->setFoodItemNo(position->page, itemNo);
    user->setFoodStatus(position->page, food->eatTime, true);
    user->addPossessingItemNum(itemNo, -1);
    HamController::setThanksHamData(mapping);
    user->saveThanksHamsterDataList();
    mapping->itemNo = itemNo;
    mapping->resetActionNo();
    user->saveObjectMappingData();
    return refill.commit();
}
