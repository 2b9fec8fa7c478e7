/*
 * Answers which items of a kind the user owns by walking the item table's numbers from 1 to its
 * size and testing each against the user's possessions. The list, the count and the next and
 * previous steps share that one test. Nothing is cached, so each call reflects the possessions at
 * that moment.
 */
#include "game/scene/OwnedItemList.h"

#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/scene/ShopConstants.h"
#include "game/user/UserData.h"

namespace {

bool isOwnedOfKind(int itemNo, int kind) {
    // Gaps in the table are allowed: a number without data counts as not owned.
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    return item && item->kind == kind && UserData::getInstance()->getPossessingItemNum(itemNo) > 0;
}

}  // namespace

std::vector<int> OwnedItemList::getOwnedItemNos(int kind) {
    std::vector<int> itemNos;
    const int size = DataTable::getInstance()->getMasterItemDataSize();
    for (int itemNo = 1; itemNo <= size; ++itemNo) {
        if (isOwnedOfKind(itemNo, kind)) {
            itemNos.push_back(itemNo);
        }
    }
    return itemNos;
}

int OwnedItemList::countOwnedItems(int kind) {
    return static_cast<int>(getOwnedItemNos(kind).size());
}

int OwnedItemList::getNextItemNo(int itemNo) { return stepOwnedItemNo(itemNo, 1); }

int OwnedItemList::getPrevItemNo(int itemNo) { return stepOwnedItemNo(itemNo, -1); }

// Returns 0 when itemNo has no data. Otherwise it wraps at both ends: with 5 items, stepping +1
// from 5 tries 1 next, and -1 from 1 tries 5.
int OwnedItemList::stepOwnedItemNo(int itemNo, int direction) {
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    const int size = DataTable::getInstance()->getMasterItemDataSize();
    if (!item || size < 1) {
        return 0;
    }
    int candidate = itemNo;
    // At most one lap of the table: stop at the first owned item of the kind, or back at n.
    for (int steps = 0; steps < size; ++steps) {
        candidate += direction;
        if (candidate > size) {
            candidate = 1;
        } else if (candidate < 1) {
            candidate = size;
        }
        // Meeting the start again ends the lap, so a sole owned item is its own neighbour.
        if (candidate == itemNo || isOwnedOfKind(candidate, item->kind)) {
            return candidate;
        }
    }
    return itemNo;
}

engine::Vec2 OwnedItemList::getCellPosition(int index, float listWidth) {
    // Column 1 is centred, column 0 lies one step to its left; y is the same for every index.
    const int column = index % ShopConstants::kGridColumns;
    const float x =
        listWidth / 2.0f + static_cast<float>(column - 1) * ShopConstants::kGridColumnStep;
    return engine::Vec2(x, ShopConstants::kGridRowHeight / 2.0f);
}
