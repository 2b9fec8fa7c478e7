#pragma once

#include <vector>

#include "engine/base/Vec2.h"

// The owned items of one kind as the owned-items screen and its detail pager walk them: in
// master item number order, every item of the kind the player owns at least one of. The walk
// goes over the numbers the master item table holds, so an owned item is never passed over
// when the numbering has gaps.
class OwnedItemList {
public:
    static std::vector<int> getOwnedItemNos(int kind);
    static int countOwnedItems(int kind);
    // The owned item of `itemNo`'s kind after (before) it, wrapping from the last number of
    // the table to the first; the item itself when no other one is owned, 0 for an unknown
    // item.
    static int getNextItemNo(int itemNo);
    static int getPrevItemNo(int itemNo);

    // Where cell `index` of a grid `listWidth` wide sits in its row (three cells to a row,
    // the shop shortcut being cell 0), centre-anchored.
    static engine::Vec2 getCellPosition(int index, float listWidth);

    OwnedItemList() = delete;

private:
    static int stepOwnedItemNo(int itemNo, int direction);
};
