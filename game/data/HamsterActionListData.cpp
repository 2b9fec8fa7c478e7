/*
 * Fills a collection entry from its columns, the first four as numbers and the next three as plain
 * text, and prints it for logs.
 */
#include "game/data/HamsterActionListData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void HamsterActionListData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            extra = readInt(text);
            break;
        case 1:
            // The key comes from this second column, not the first.
            entryId = readInt(text);
            break;
        case 2:
            hamsterId = readInt(text);
            break;
        case 3:
            number = readInt(text);
            break;
        case 4:
            seenImage = text;
            break;
        case 5:
            unseenImage = text;
            break;
        case 6:
            description = text;
            break;
        default:
            break;
    }
}

std::string HamsterActionListData::toString() const {
    // Texts go in unescaped, so a comma inside the description looks like a separator in the log.
    return formatString("%d,%d,%d,%d,%s,%s,%s", extra, entryId, hamsterId, number,
                        seenImage.c_str(), unseenImage.c_str(), description.c_str());
}
