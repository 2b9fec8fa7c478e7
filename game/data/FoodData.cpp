#include "game/data/FoodData.h"

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

namespace {
constexpr int kSecondsPerMinute = 60;
}  // namespace

void FoodData::setColumn(int column, const std::string& text) {
    switch (column) {
        case 0:
            extra = readInt(text);
            break;
        case 1:
            itemNo = readInt(text);
            break;
        case 2:
            eatTime = readInt(text) * kSecondsPerMinute;
            break;
        default:
            break;
    }
}

std::string FoodData::toString() const { return formatString("%d,%d,%d", extra, itemNo, eatTime); }

int FoodData::convertEatTimeLeftToPer(int secondsLeft) const {
    if (eatTime <= 0) {
        return 0;
    }
    // 64-bit so that a large time left cannot overflow the product.
    const long long percent = static_cast<long long>(secondsLeft) * 100 / eatTime;
    if (percent == 0 && secondsLeft > 0) {
        return 1;
    }
    return static_cast<int>(percent);
}
