/*
 * Turns the text columns of one action row into typed fields, and the fields back into one line of
 * text. setColumn() is called with one column at a time and overwrites the matching field, so the
 * order of calls does not matter. The column numbers are the file's layout: moving a column there
 * means changing its case here, and DataChecker holds its own constants for some of them.
 */
#include "game/data/ActionData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

// Fields whose column is never passed in keep the defaults from the struct.
void ActionData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            extra = readInt(text);
            break;
        case 1:
            actionId = readInt(text);
            break;
        case 2:
            frames = readTextList(text);
            break;
        case 3:
            frameDelay = readFloat(text);
            break;
        case 4:
            shiftX = readFloat(text);
            break;
        case 5:
            shiftY = readFloat(text);
            break;
        case 6:
            zAdd = readInt(text);
            break;
        case 7:
            depthClass = readInt(text);
            break;
        case 8:
            rotation = readInt(text);
            break;
        case 9:
            flip = readFlag(text);
            break;
        case 10:
            itemVisible = readFlag(text);
            break;
        case 11:
            extra2 = readInt(text);
            break;
        // The file marks thanks in gold seeds; 0 means free seeds.
        case 12:
            // Stored negated: a set flag in the file gives isNormalCoin false, a cleared one gives
            // true.
            isNormalCoin = !readFlag(text);
            break;
        case 13:
            thanksCoins = readInt(text);
            break;
        case 14:
            probability = readInt(text);
            break;
        case 15:
            friendlyNeeded = readInt(text);
            break;
        case 16:
            extraText = text;
            break;
        case 17:
            priorityGroup = readInt(text);
            break;
        case 18:
            actionListEntries = readIntList(text);
            break;
        case 19:
            hamsters = readIntList(text);
            break;
        case 20:
            // Columns 20 to 23 are parallel lists. Nothing here compares their lengths;
            // DataChecker reports rows where they differ.
            moveX = readIntList(text);
            break;
        case 21:
            moveY = readIntList(text);
            break;
        case 22:
            moveTime = readFloatList(text);
            break;
        case 23:
            moveFlip = readFlagList(text);
            break;
        case 24:
            repeatMove = readFlag(text);
            break;
        default:
            // Columns past 24 are ignored, so a row may carry more of them without changing the
            // record.
            break;
    }
}

// The arguments must stay in step with the format, flags being printed as 0 or 1. The strings made
// by join() live until the whole call ends, which keeps their c_str() pointers valid. The coin
// flag appears as stored, so it is the opposite of column 12.
std::string ActionData::toString() const {
    return formatString(
        "%d,%d,[%s],%f,%f,%f,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s,%d,[%s],[%s],[%s],[%s],[%s],[%s],%d",
        extra, actionId, join(frames).c_str(), frameDelay, shiftX, shiftY, zAdd, depthClass,
        rotation, flip, itemVisible, extra2, isNormalCoin, thanksCoins, probability, friendlyNeeded,
        extraText.c_str(), priorityGroup, join(actionListEntries).c_str(), join(hamsters).c_str(),
        join(moveX).c_str(), join(moveY).c_str(), join(moveTime).c_str(), join(moveFlip).c_str(),
        repeatMove);
}
