/*
 * Fills a petting row one column at a time and prints it for logs. setColumn() expects column
 * numbers from 0, places the balloon columns by arithmetic and the others by a switch, and ignores
 * numbers past the last known one.
 */
#include "game/data/FreaiData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

namespace {
// Columns 8 to 13 alternate image and text of the three random balloons.
constexpr int kFirstRandomColumn = 8;
constexpr int kLastRandomColumn = 13;
}  // namespace

void FreaiData::setColumn(int column, const std::string& text) {
    if (column >= kFirstRandomColumn && column <= kLastRandomColumn) {
        // Column 11 lies 3 after the first: 3 / 2 gives index 1, and the odd remainder picks the
        // text. The last column gives index 2, so both vectors must keep at least three elements.
        const size_t index = static_cast<size_t>(column - kFirstRandomColumn) / 2;
        if ((column - kFirstRandomColumn) % 2 == 0) {
            randomImages[index] = readInt(text);
        } else {
            randomTexts[index] = text;
        }
        return;
    }
    switch (column) {
        case 0:
            rowId = readInt(text);
            break;
        case 1:
            hamsterId = readInt(text);
            break;
        case 2:
            threshold = readInt(text);
            break;
        case 3:
            // The parameter hides the field of the same name, so this-> is needed to reach it.
            this->text = text;
            break;
        case 4:
            frames = readTextList(text);
            break;
        case 5:
            frameDelay = readFloat(text);
            break;
        case 6:
            greetingImage = readInt(text);
            break;
        case 7:
            greetingText = text;
            break;
        case 14:
            text2 = text;
            break;
        case 15:
            afterImage = readInt(text);
            break;
        case 16:
            afterText = text;
            break;
        case 17:
            animations = readIntList(text);
            break;
        default:
            break;
    }
}

std::string FreaiData::toString() const {
    // Balloon images and texts are printed as two groups, so the log order differs from the
    // file's.
    return formatString("%d,%d,%d,%s,[%s],%f,%d,%s,[%s],[%s],%s,%d,%s,[%s]", rowId, hamsterId,
                        threshold, text.c_str(), join(frames).c_str(), frameDelay, greetingImage,
                        greetingText.c_str(), join(randomImages).c_str(), join(randomTexts).c_str(),
                        text2.c_str(), afterImage, afterText.c_str(), join(animations).c_str());
}
