/*
 * Fills one cage position from its text columns, changing the page number to the zero-based form
 * the program uses. Column numbers outside 0 to 7 are ignored.
 */
#include "game/data/ObjectPositionData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void ObjectPositionData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            extra = readInt(text);
            break;
        case 1:
            positionId = readInt(text);
            break;
        case 2:
            placementKind = readInt(text);
            break;
        // Pages count from 1 in the file.
        case 3:
            page = readInt(text) - 1;
            break;
        case 4:
            x = readFloat(text);
            break;
        case 5:
            y = readFloat(text);
            break;
        case 6:
            relatedPositions = readIntList(text);
            break;
        case 7:
            extra2 = readInt(text);
            break;
        default:
            break;
    }
}

// Prints the page as stored, not as in the file: a row with page 3 is kept and printed as 2. The
// list of related positions is bracketed to keep it one column.
std::string ObjectPositionData::toString() const {
    return formatString("%d,%d,%d,%d,%f,%f,[%s],%d", extra, positionId, placementKind, page, x, y,
                        join(relatedPositions).c_str(), extra2);
}
