/*
 * Builds the layout and visit hours for a simulated player, either from policy text or from the
 * items the user owns. Both routes end in the same list of position and item pairs, and both use
 * the same kind check to decide whether an item fits. Parsing needs the master data, and the
 * starting layout also reads the user's possessions, so both must be loaded before the calls.
 */
#include "desktop/BalancePolicy.h"

#include <set>
#include <sstream>

#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/data/ObjectPositionData.h"
#include "game/rules/LayoutPlacement.h"
#include "game/user/UserData.h"

namespace {

bool readLine(const std::string& line, BalancePolicy::Placement& placement, std::string& error) {
    // Without a '#', find gives npos and substr keeps the whole line.
    std::istringstream in(line.substr(0, line.find('#')));
    std::string extra;
    // The third extraction has to fail: "12 30 # bowl" passes, while "12 30 4" is refused because
    // of the extra word.
    if (!(in >> placement.positionId >> placement.itemNo) || (in >> extra)) {
        error = "expected POSITION ITEM_NO";
        return false;
    }
    const ObjectPositionData* position =
        DataTable::getInstance()->getObjectPositionData(placement.positionId);
    if (!position) {
        error = "no position " + std::to_string(placement.positionId);
        return false;
    }
    if (!DataTable::getInstance()->getMasterItemData(placement.itemNo)) {
        error = "no item " + std::to_string(placement.itemNo);
        return false;
    }
    if (!LayoutPlacement::kindsMatch(*position, placement.itemNo)) {
        error = "item " + std::to_string(placement.itemNo) + " does not fit position " +
                std::to_string(placement.positionId);
        return false;
    }
    return true;
}

bool isBlank(const std::string& line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

bool BalancePolicy::parse(const std::string& text, BalancePolicy& policy, std::string& error) {
    std::istringstream in(text);
    std::string line;
    std::set<int> used;
    // Blank and comment lines advance the number too, so the reported line matches the one in the
    // file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (isBlank(line)) {
            continue;
        }
        Placement placement;
        std::string reason;
        if (!readLine(line, placement, reason)) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        // Only the same position given twice is refused here; overlapping positions are not
        // compared.
        if (!used.insert(placement.positionId).second) {
            error = "line " + std::to_string(number) + ": position " +
                    std::to_string(placement.positionId) + " is placed twice";
            return false;
        }
        // Placements are appended as they are read, so after a failure the policy still holds
        // those of the earlier lines.
        policy.placements.push_back(placement);
    }
    return true;
}

BalancePolicy BalancePolicy::startingInventory() {
    BalancePolicy policy;
    std::set<int> taken;  // positions placed, and those they overlap
    const auto place = [&](const ObjectPositionData& position, int itemNo) {
        policy.placements.push_back({position.positionId, itemNo});
        taken.insert(position.positionId);
        for (int related : LayoutPlacement::relatedPositions(position)) {
            taken.insert(related);
        }
    };
    const auto firstFree = [&](int itemNo) -> const ObjectPositionData* {
        for (const auto& [id, position] : DataTable::getInstance()->getObjectPositionDataMap()) {
            if (position.page == 0 && !taken.count(id) &&
                LayoutPlacement::kindsMatch(position, itemNo)) {
                return &position;
            }
        }
        return nullptr;
    };
    bool foodPlaced = false;
    for (const auto& [itemNo, item] : DataTable::getInstance()->getMasterItemDataMap()) {
        if (UserData::getInstance()->getPossessingItemNum(itemNo) <= 0) {
            continue;
        }
        const bool isFood = item.kind == ITEM_KIND_FOOD;
        // One food at most is placed, and kinds other than food and toys are skipped.
        if ((isFood && foodPlaced) || (!isFood && item.kind != ITEM_KIND_OBJECT)) {
            continue;
        }
        // An item with no free position is left out. The food flag is set only after a successful
        // placement, so a later food still gets its chance. However many pieces are owned, an item
        // is placed once.
        if (const ObjectPositionData* position = firstFree(itemNo)) {
            place(*position, itemNo);
            foodPlaced = foodPlaced || isFood;
        }
    }
    return policy;
}

std::vector<int> BalancePolicy::visitsBetween(int wakeHour, int sleepHour, int everyHours) {
    std::vector<int> hours;
    // The interval test is in the condition because a step of zero or less would never end the
    // loop. The limit of 24 keeps visits within their day: waking at 20, sleeping at 30, every 3
    // hours gives 20 and 23.
    for (int hour = wakeHour; hour < sleepHour && hour < 24 && everyHours > 0; hour += everyHours) {
        hours.push_back(hour);
    }
    return hours;
}
