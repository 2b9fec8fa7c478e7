/*
 * Stores the columns of a lottery rank's row as integers and prints them; columns past the third
 * are ignored.
 */
#include "game/data/HamGachaRatioData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void HamGachaRatioData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            extra = readInt(text);
            break;
        case 1:
            rank = readInt(text);
            break;
        case 2:
            // Stored as read, with no range check or scaling to a total.
            weight = readInt(text);
            break;
        default:
            break;
    }
}

std::string HamGachaRatioData::toString() const {
    return formatString("%d,%d,%d", extra, rank, weight);
}
