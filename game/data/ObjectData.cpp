/*
 * Turns the text columns of one object row into numbers and lists, and prints them again in the
 * same order. Columns past 7 are ignored, and a column that is never passed in leaves its field at
 * the default.
 */
#include "game/data/ObjectData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void ObjectData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            extra = readInt(text);
            break;
        case 1:
            itemNo = readInt(text);
            break;
        case 2:
            placementKind = readInt(text);
            break;
        case 3:
            animationType = readInt(text);
            break;
        case 4:
            images = readTextList(text);
            break;
        case 5:
            backImages = readTextList(text);
            break;
        case 6:
            fillThresholds = readIntList(text);
            break;
        case 7:
            frameDelay = readFloat(text);
            break;
        default:
            break;
    }
}

// The three lists go in square brackets, so their entries stay apart from the commas that separate
// the columns.
std::string ObjectData::toString() const {
    return formatString("%d,%d,%d,%d,[%s],[%s],[%s],%f", extra, itemNo, placementKind,
                        animationType, join(images).c_str(), join(backImages).c_str(),
                        join(fillThresholds).c_str(), frameDelay);
}
