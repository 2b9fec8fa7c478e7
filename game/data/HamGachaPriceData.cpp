/*
 * Reads a draw's price row column by column and prints it for logs.
 */
#include "game/data/HamGachaPriceData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void HamGachaPriceData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            eventValue = readInt(text);
            break;
        case 1:
            ownedCount = readInt(text);
            break;
        // The file marks gold-seed prices; 0 means free seeds.
        case 2:
            isNormalCoin = !readFlag(text);
            break;
        case 3:
            price = readInt(text);
            break;
        default:
            break;
    }
}

std::string HamGachaPriceData::toString() const {
    // The third value is isNormalCoin, the opposite of the file's column: a row of 0, 3, 1, 50
    // prints as 0,3,0,50.
    return formatString("%d,%d,%d,%d", eventValue, ownedCount, isNormalCoin, price);
}
