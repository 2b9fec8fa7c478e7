/*
 * Fills one exchange pack from its four text columns and prints them in the same order. Column
 * numbers outside 0 to 3 are ignored, so the matching field keeps its earlier value.
 */
#include "game/data/ShopItemData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void ShopItemData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            extra = readInt(text);
            break;
        case 1:
            itemNo = readInt(text);
            break;
        case 2:
            freeCoins = readInt(text);
            break;
        case 3:
            goldCoins = readInt(text);
            break;
        default:
            break;
    }
}

std::string ShopItemData::toString() const {
    return formatString("%d,%d,%d,%d", extra, itemNo, freeCoins, goldCoins);
}
