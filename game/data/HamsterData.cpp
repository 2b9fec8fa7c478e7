/*
 * Turns the thirteen columns of a hamster row into typed fields and prints them in the same order
 * for logs. Each call to setColumn() fills at most one field, so fields whose columns are absent
 * keep their defaults.
 */
#include "game/data/HamsterData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void HamsterData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            number = readInt(text);
            break;
        case 1:
            hamsterId = readInt(text);
            break;
        case 2:
            icon = text;
            break;
        case 3:
            // Split at ',', so "a.png,b.png" becomes two frames in the order written.
            frames = readTextList(text);
            break;
        case 4:
            frameDelay = readFloat(text);
            break;
        case 5:
            // Kept as text here, whereas the kind of a master item is compared as a number.
            kind = text;
            break;
        case 6:
            name = text;
            break;
        case 7:
            personality = text;
            break;
        case 8:
            likes = text;
            break;
        case 9:
            build = text;
            break;
        case 10:
            extra = readInt(text);
            break;
        case 11:
            gachaRank = readInt(text);
            break;
        case 12:
            extraText = text;
            break;
        default:
            break;
    }
}

std::string HamsterData::toString() const {
    // Brackets mark where the frame list begins and ends among the comma-separated values.
    return formatString("%d,%d,%s,[%s],%f,%s,%s,%s,%s,%s,%d,%d,%s", number, hamsterId, icon.c_str(),
                        join(frames).c_str(), frameDelay, kind.c_str(), name.c_str(),
                        personality.c_str(), likes.c_str(), build.c_str(), extra, gachaRank,
                        extraText.c_str());
}
