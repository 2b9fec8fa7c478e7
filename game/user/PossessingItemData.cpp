/*
 * Holds the count of one item, converts it to and from a stored line, and keeps additions within
 * the range of int.
 */
#include "game/user/PossessingItemData.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "game/util/StringUtil.h"

std::unique_ptr<PossessingItemData> PossessingItemData::create(int itemNo, int count) {
    auto item = std::make_unique<PossessingItemData>();
    item->itemNo = itemNo;
    item->count = count;
    return item;
}

std::unique_ptr<PossessingItemData> PossessingItemData::parse(const std::string& line) {
    const std::vector<std::string> fields = splitUtil(line, ',');
    if (fields.size() < 2) {
        return nullptr;
    }
    return create(std::atoi(fields[0].c_str()), std::atoi(fields[1].c_str()));
}

std::string PossessingItemData::toString() const {
    return formatString("%d,%d", itemNo, count);
}

void PossessingItemData::addNum(int n) {
    // Added in long long so that the sum cannot overflow before it is clamped: 3 plus -5 becomes
    // 0, and 2147483647 plus 1 stays 2147483647.
    const long long sum = static_cast<long long>(count) + n;
    count = static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max()));
}
