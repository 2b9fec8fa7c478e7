/*
 * Reads one row that pairs a food and an item with candidate actions, and prints it. Since action
 * columns are appended, setColumn() must be called in column order, once per column.
 */
#include "game/data/ActionTableData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

void ActionTableData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            foodItemNo = readInt(text);
            break;
        case 1:
            objectItemNo = readInt(text);
            break;
        default: {
            // Every further column adds its candidates after the ones before it.
            const std::vector<int> more = readIntList(text);
            // With 5 and 6 in column 2 and 7 in column 3, the list becomes 5, 6, 7.
            actions.insert(actions.end(), more.begin(), more.end());
            break;
        }
    }
}

std::string ActionTableData::toString() const {
    return formatString("%d,%d,%s", foodItemNo, objectItemNo, join(actions).c_str());
}
