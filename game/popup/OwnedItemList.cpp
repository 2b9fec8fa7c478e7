/*
 * Lists the owned items of one kind and steps from one to the next, working straight from the
 * master item table and the player's item counts. Nothing is cached, so each call reflects the
 * counts at that moment. Both the list and the stepping use the same ownership test and the
 * table's key order, which keeps them in agreement.
 */
#include "game/popup/OwnedItemList.h"

#include <iterator>
#include <map>

#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/popup/ShopConstants.h"
#include "game/user/UserData.h"

namespace {

bool isOwnedOfKind(int itemNo, int kind) {
    // An item number missing from the table counts as not owned.
    const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
    return item && item->kind == kind && UserData::getInstance()->getPossessingItemNum(itemNo) > 0;
}

}  // namespace

std::vector<int> OwnedItemList::getOwnedItemNos(int kind) {
    std::vector<int> itemNos;
    for (const auto& entry : DataTable::getInstance()->getMasterItemDataMap()) {
        if (isOwnedOfKind(entry.first, kind)) {
            itemNos.push_back(entry.first);
        }
    }
    return itemNos;
}

int OwnedItemList::countOwnedItems(int kind) {
    return static_cast<int>(getOwnedItemNos(kind).size());
}

int OwnedItemList::getNextItemNo(int itemNo) { return stepOwnedItemNo(itemNo, 1); }

int OwnedItemList::getPrevItemNo(int itemNo) { return stepOwnedItemNo(itemNo, -1); }

// The starting item need not be owned; only its kind matters. With owned items 1, 2 and 5 of one
// kind, a step forward from 5 gives 1 and a step back from 1 gives 5.
int OwnedItemList::stepOwnedItemNo(int itemNo, int direction) {
    const std::map<int, MasterItemData>& items = DataTable::getInstance()->getMasterItemDataMap();
    auto at = items.find(itemNo);
    if (at == items.end()) {
        return 0;
    }
    const int kind = at->second.kind;
    // At most one lap of the table: the first owned item of the kind, or back at the start.
    for (std::size_t steps = 0; steps < items.size(); ++steps) {
        if (direction > 0) {
            at = std::next(at) == items.end() ? items.begin() : std::next(at);
        } else {
            at = at == items.begin() ? std::prev(items.end()) : std::prev(at);
        }
        if (at->first == itemNo || isOwnedOfKind(at->first, kind)) {
            return at->first;
        }
    }
    return itemNo;
}

engine::Vec2 OwnedItemList::getCellPosition(int index, float listWidth) {
    // Column 1 is the centre, so cells 0, 1 and 2 lie one step left, in the middle and one step
    // right; cell 4 is in the middle again.
    const int column = index % ShopConstants::kGridColumns;
    const float x =
        listWidth / 2.0f + static_cast<float>(column - 1) * ShopConstants::kGridColumnStep;
    return engine::Vec2(x, ShopConstants::kGridRowHeight / 2.0f);
}
