/*
 * Stores one gift and its kind of seeds as a comma-separated line. It only carries the amount;
 * paying it out and removing it from the list is done in UserData.
 */
#include "game/user/ThanksHamsterData.h"

#include <cstdlib>
#include <vector>

#include "game/util/StringUtil.h"

std::unique_ptr<ThanksHamsterData> ThanksHamsterData::create(int hamsterId, int itemNo,
                                                             bool isNormalCoin, int coins) {
    auto thanks = std::make_unique<ThanksHamsterData>();
    thanks->hamsterId = hamsterId;
    thanks->itemNo = itemNo;
    thanks->isNormalCoin = isNormalCoin;
    thanks->coins = coins;
    return thanks;
}

std::unique_ptr<ThanksHamsterData> ThanksHamsterData::parse(const std::string& line) {
    const std::vector<std::string> fields = splitUtil(line, ',');
    if (fields.size() < 2) {
        return nullptr;
    }
    auto thanks = std::make_unique<ThanksHamsterData>();
    thanks->hamsterId = std::atoi(fields[0].c_str());
    thanks->itemNo = std::atoi(fields[1].c_str());
    // The last two fields are optional and keep their defaults when absent: "5,20" decodes as a
    // gift of 0 gold seeds from hamster 5 at item 20.
    if (fields.size() > 2) {
        thanks->isNormalCoin = std::atoi(fields[2].c_str()) != 0;
    }
    if (fields.size() > 3) {
        thanks->coins = std::atoi(fields[3].c_str());
    }
    return thanks;
}

std::string ThanksHamsterData::toString() const {
    // The flag is written as 1 or 0, which parse reads back as nonzero or zero.
    return formatString("%d,%d,%d,%d", hamsterId, itemNo, isNormalCoin ? 1 : 0, coins);
}
