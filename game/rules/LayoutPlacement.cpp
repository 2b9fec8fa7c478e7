/*
 * Decides whether an item fits a cage position and is in stock, and carries out the changes when
 * it is placed or removed. Kinds and limits come from DataTable, while owned pieces, position
 * records and thanks live in UserData. Each change follows the same order: the current visit is
 * ended through HamController, the record gets its new item and its actions are reset, then thanks
 * and placements are saved together. Callers hold the checks: the placing methods do not call
 * kindsMatch or checkStock themselves.
 */
#include "game/rules/LayoutPlacement.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/data/DataTable.h"
#include "game/rules/LayoutReports.h"
#include "game/sim/HamController.h"
#include "game/user/UserData.h"

namespace {

const MasterItemData* masterItem(int itemNo) {
    return DataTable::getInstance()->getMasterItemData(itemNo);
}

std::string itemName(int itemNo) {
    const MasterItemData* item = masterItem(itemNo);
    return item ? item->name : std::string();
}

// Both lists are saved because ending a visit and changing the item on a position belong to the
// same step; saving only one would leave the stored thanks and placements out of agreement.
void saveVisitsAndPlacements() {
    UserData* user = UserData::getInstance();
    user->saveThanksHamsterDataList();
    user->saveObjectMappingData();
}

}  // namespace

// --- Kinds -----------------------------------------------------------------------------------

LayoutPlacement::Placement LayoutPlacement::placementOfKind(int kind) {
    // Negative kinds fit nowhere, and everything from LARGE up folds into LARGE: 1 gives SMALL,
    // while 2 and 5 both give LARGE.
    if (kind < FOOD) {
        return NONE;
    }
    return kind >= LARGE ? LARGE : static_cast<Placement>(kind);
}

LayoutPlacement::Placement LayoutPlacement::placementOfPosition(
    const ObjectPositionData& position) {
    return placementOfKind(position.placementKind);
}

LayoutPlacement::Placement LayoutPlacement::placementOfItem(int itemNo) {
    const ObjectData* object = DataTable::getInstance()->getObjectData(itemNo);
    return object ? placementOfKind(object->placementKind) : NONE;
}

bool LayoutPlacement::kindsMatch(const ObjectPositionData& position, int itemNo) {
    const Placement item = placementOfItem(itemNo);
    // NONE is excluded explicitly; otherwise an unknown item would match a position whose own kind
    // is negative.
    return item != NONE && item == placementOfPosition(position);
}

std::vector<int> LayoutPlacement::relatedPositions(const ObjectPositionData& position) {
    std::vector<int> related;
    for (int positionId : position.relatedPositions) {
        // A 0 ends the list rather than being skipped: 4, 7, 0, 9 yields 4 and 7.
        if (positionId == 0) {
            break;
        }
        related.push_back(positionId);
    }
    return related;
}

// --- Counts ----------------------------------------------------------------------------------

int LayoutPlacement::ownedCount(int itemNo) {
    return UserData::getInstance()->getPossessingItemNum(itemNo);
}

int LayoutPlacement::placedCount(int itemNo) {
    UserData* user = UserData::getInstance();
    return user->getEstablishObjectNum(itemNo, user->getObjectMappingData());
}

int LayoutPlacement::spareCount(int itemNo) {
    return std::max(0, ownedCount(itemNo) - placedCount(itemNo));
}

LayoutPlacement::Stock LayoutPlacement::checkStock(int itemNo) {
    const MasterItemData* item = masterItem(itemNo);
    // An unknown item, or one with a limit of 0, counts as available without looking at what is
    // owned.
    if (!item || item->maxPossessing == 0) {
        return Stock::AVAILABLE;
    }
    const int owned = ownedCount(itemNo);
    if (item->kind == ITEM_KIND_FOOD) {
        return owned < 1 ? Stock::NO_FOOD : Stock::AVAILABLE;
    }
    // Only toys are compared with the cage; other kinds are available here. More owned than placed
    // means a piece is at hand.
    if (item->kind != ITEM_KIND_OBJECT || owned > placedCount(itemNo)) {
        return Stock::AVAILABLE;
    }
    // From here every owned piece is placed. With a limit of 3, owning and placing 3 gives
    // AT_LIMIT, 2 gives ALL_PLACED and 0 gives NOT_OWNED.
    if (owned >= item->maxPossessing) {
        return Stock::AT_LIMIT;
    }
    return owned == 0 ? Stock::NOT_OWNED : Stock::ALL_PLACED;
}

bool LayoutPlacement::isStamped(int itemNo) {
    const MasterItemData* item = masterItem(itemNo);
    if (!item || item->kind != ITEM_KIND_OBJECT || item->maxPossessing == 0) {
        return false;
    }
    return ownedCount(itemNo) == item->maxPossessing && spareCount(itemNo) == 0;
}

// --- Changes ---------------------------------------------------------------------------------

void LayoutPlacement::endVisit(ObjectMappingData* record) {
    if (!record) {
        return;
    }
    // A visit ends early: its time is up now, so the thanks are paid as for a finished one.
    record->timeLeft = 0;
    HamController::setThanksHamData(record);
}

void LayoutPlacement::clearRelatedPositions(const ObjectPositionData& position) {
    engine::SettingsTransaction action;
    UserData* user = UserData::getInstance();
    // Related positions without a record are skipped, and the rest are emptied whether or not
    // something stands there.
    for (int positionId : relatedPositions(position)) {
        ObjectMappingData* related = user->getObjectMappingData(positionId);
        if (!related) {
            continue;
        }
        // The visit ends while the record still holds its old item and actions; the next two lines
        // wipe them.
        endVisit(related);
        related->itemNo = 0;
        related->resetActionNo();
    }
    // Written at once, so the thanks are not lost when the player then declines the food.
    saveVisitsAndPlacements();
}

void LayoutPlacement::placeToy(ObjectMappingData* record, int itemNo) {
    if (!record) {
        return;
    }
    engine::SettingsTransaction action;
    // Must precede the new item number, so the thanks are worked out on the record as the visitors
    // knew it.
    endVisit(record);
    record->itemNo = itemNo;
    record->resetActionNo();
    LayoutReports::sendToySet(itemName(itemNo));
    saveVisitsAndPlacements();
}

void LayoutPlacement::setFood(ObjectMappingData* record, int itemNo) {
    const DataTable* data = DataTable::getInstance();
    // The record may be null, so the position is looked up only when there is one. It is needed
    // for its page, under which the food and its status are stored.
    const ObjectPositionData* position =
        record ? data->getObjectPositionData(record->positionId) : nullptr;
    const FoodData* food = data->getFoodData(itemNo);
    if (!position || !food) {
        engine::log("LayoutPlacement::setFood: no bowl position or no food %d; nothing set",
                    itemNo);
        return;
    }
    LayoutReports::sendFoodSet(itemName(itemNo));
    // The bowl, the piece it takes and the thanks of the visit it ends, together.
    engine::SettingsTransaction action;
    UserData* user = UserData::getInstance();
    user->setFoodItemNo(position->page, itemNo);
    user->setFoodStatus(position->page, food->eatTime, true);
    user->addPossessingItemNum(itemNo, -1);
    // The old bowl's visit is closed before the record takes the new food, as in placeToy.
    endVisit(record);
    record->itemNo = itemNo;
    record->resetActionNo();
    saveVisitsAndPlacements();
}

void LayoutPlacement::removeToy(ObjectMappingData* record) {
    // A null record, an unknown item and anything that is not a toy all end here, so a food bowl
    // can't be removed this way.
    const MasterItemData* item = record ? masterItem(record->itemNo) : nullptr;
    if (!item || item->kind != ITEM_KIND_OBJECT) {
        return;
    }
    engine::SettingsTransaction action;
    endVisit(record);
    // Clearing the number is enough to give the piece back: the owned count is untouched, and
    // spareCount is owned minus placed.
    record->itemNo = 0;
    record->resetActionNo();
    saveVisitsAndPlacements();
}
