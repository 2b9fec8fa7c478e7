/*
 * Fills one item row from text, column by column, and writes it back as one comma-separated line.
 * The caller passes zero-based column numbers; a number past 9 is ignored, so longer rows do no
 * harm.
 */
#include "game/data/MasterItemData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void MasterItemData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            extra = readInt(text);
            break;
        case 1:
            itemNo = readInt(text);
            break;
        case 2:
            kind = readInt(text);
            break;
        case 3:
            name = text;
            break;
        case 4:
            description = text;
            break;
        // The file marks gold-seed prices; 0 means free seeds.
        case 5:
            isNormalCoin = !readFlag(text);
            break;
        case 6:
            price = readInt(text);
            break;
        case 7:
            image = text;
            break;
        case 8:
            maxPossessing = readInt(text);
            break;
        case 9:
            extraText = text;
            break;
        default:
            break;
    }
}

// Prints the fields in column order, but the sixth value is the stored isNormalCoin, the opposite
// of the file's flag: a column that reads as true prints as 0.
std::string MasterItemData::toString() const {
    return formatString("%d,%d,%d,%s,%s,%d,%d,%s,%d,%s", extra, itemNo, kind, name.c_str(),
                        description.c_str(), isNormalCoin, price, image.c_str(), maxPossessing,
                        extraText.c_str());
}
