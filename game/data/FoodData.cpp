#include "game/data/FoodData.h"

#include <algorithm>
#include <limits>

#include "game/data/DataColumn.h"
#include "game/util/StringUtil.h"

using namespace datacolumn;

namespace {

constexpr long long kSecondsPerMinute = 60;

// Minutes to seconds, held within int so that an absurd value in a damaged file stays absurd
// instead of overflowing.
int minutesToSeconds(int minutes) {
    const long long seconds = minutes * kSecondsPerMinute;
    return static_cast<int>(std::clamp<long long>(seconds, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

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
            eatTime = minutesToSeconds(readInt(text));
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
