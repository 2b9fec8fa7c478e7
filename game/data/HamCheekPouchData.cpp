/*
 * Reads the number and text of a cheek pouch row and prints both; further columns are ignored.
 */
#include "game/data/HamCheekPouchData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void HamCheekPouchData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            number = readInt(text);
            break;
        case 1:
            // this-> reaches the field that the parameter hides.
            this->text = text;
            break;
        default:
            break;
    }
}

std::string HamCheekPouchData::toString() const {
    return formatString("%d,%s", number, text.c_str());
}
