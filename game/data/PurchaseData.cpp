/*
 * Fills one coin pack from its text columns and prints it for reading. The pack number stands in
 * column 0, which is also the key column here.
 */
#include "game/data/PurchaseData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void PurchaseData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            packNo = readInt(text);
            break;
        case 1:
            image = text;
            break;
        case 2:
            productId = text;
            break;
        case 3:
            goldCoins = readInt(text);
            break;
        case 4:
            salePercent = readInt(text);
            break;
        case 5:
            // Exactly 1 sets the flag; 0, 2 or another number leaves the pack repeatable.
            isOnce = readInt(text) == 1;
            break;
        default:
            break;
    }
}

std::string PurchaseData::toString() const {
    return formatString("%d,%s,%s,%d,%d", packNo, image.c_str(), productId.c_str(), goldCoins,
                        salePercent);
}
