/*
 * Plays a run of days by moving the fixed clock from visit to visit and letting the real game
 * rules change the shared user data. Each visit does the daily bookkeeping, catches up, collects
 * thanks and refills bowls, in that order, and adds what it sees to the day's row. After a day's
 * last visit the closing balances are copied into the row and compared with the price targets. The
 * user data carries over between days, so a second run would continue from the state the first one
 * left.
 */
#include "desktop/BalanceSimulator.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/Clock.h"
#include "game/data/DataTable.h"
#include "game/data/MasterItemData.h"
#include "game/data/ObjectPositionData.h"
#include "game/rules/BowlRefill.h"
#include "game/rules/ItemPurchase.h"
#include "game/rules/LayoutPlacement.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/ThanksHamsterData.h"
#include "game/user/TimeManager.h"
#include "game/user/UserData.h"

namespace {

constexpr int kPages = 3;
constexpr std::time_t kDaySeconds = 24 * 60 * 60;

// Takes off the time of day shown by the local clock: at 14:05:09 that is 50400 + 300 + 9 = 50709
// seconds.
std::time_t localMidnight(std::time_t t) {
    std::tm local = engine::Clock::localTime(t);
    return t - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

std::string dateOf(std::time_t t) {
    const std::tm local = engine::Clock::localTime(t);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

// One position record with a non-zero item is enough to count as a layout.
bool hasLayout() {
    for (const auto& [id, position] : DataTable::getInstance()->getObjectPositionDataMap()) {
        const ObjectMappingData* record = UserData::getInstance()->getObjectMappingData(id);
        if (record && record->itemNo != 0) {
            return true;
        }
    }
    return false;
}

// Sums the eating time left on the pages, so that the difference between two calls shows what was
// eaten in between.
long long foodLeft() {
    long long seconds = 0;
    for (int page = 0; page < kPages; ++page) {
        seconds += UserData::getInstance()->getFoodStatus(page);
    }
    return seconds;
}

}  // namespace

BalanceSimulator::BalanceSimulator(Options options) : options_(std::move(options)) {
    midnight_ = localMidnight(options_.start);
    // The targets are gathered once from the master data, and their reached flags last for the
    // whole run.
    for (const auto& [owned, row] : DataTable::getInstance()->getHamGachaPriceDataMap()) {
        targets_.push_back(
            {{"lottery with " + std::to_string(owned) + " owned", row.price, row.isNormalCoin}});
    }
    for (const auto& [itemNo, item] : DataTable::getInstance()->getMasterItemDataMap()) {
        if (item.kind == ITEM_KIND_EXTENTION_1 || item.kind == ITEM_KIND_EXTENTION_2) {
            targets_.push_back(
                {{"extension " + std::to_string(itemNo), item.price, item.isNormalCoin}});
        }
    }
}

std::vector<std::time_t> BalanceSimulator::visitTimes(int day) const {
    std::vector<std::time_t> times;
    for (int hour : options_.policy.visitHours) {
        // Days are steps of 24 hours from the first midnight: hour 8 of day 2 is 86400 + 28800 =
        // 115200 seconds after it.
        times.push_back(midnight_ + (day - 1) * kDaySeconds + hour * 3600);
    }
    return times;
}

std::vector<BalanceDay> BalanceSimulator::run() {
    std::vector<BalanceDay> days;
    int index = 0;
    for (int number = 1; number <= options_.days; ++number) {
        BalanceDay day;
        day.day = number;
        // The date is taken at noon, so a clock change of an hour during the run cannot tip it
        // into a neighbouring day.
        day.date = dateOf(midnight_ + (number - 1) * kDaySeconds + kDaySeconds / 2);
        for (std::time_t when : visitTimes(number)) {
            // The index goes on across days instead of restarting, which gives each visit its own
            // seed and makes index 0 the first visit of the run.
            visit(index++, when, day);
        }
        // Balances are read after the day's refills, and must be set before markAffordable, which
        // compares against them.
        day.freeBalance = UserData::getInstance()->getFreeCoinNum();
        day.goldBalance = UserData::getInstance()->getChargeCoinNum();
        markAffordable(day);
        days.push_back(std::move(day));
    }
    return days;
}

void BalanceSimulator::visit(int index, std::time_t when, BalanceDay& day) {
    // The clock moves first, because the steps below have to work at the visit's time.
    engine::Clock::setFixed(when);
    UserData* user = UserData::getInstance();
    TimeManager::updateDays();
    // Seeding right before the catch-up makes its draws independent of how many random numbers
    // were used earlier, so a visit can be repeated from its seed.
    srand48(visitSeed(index));
    const long long before = foodLeft();
    user->updateHamsterState();
    // Measured before the refill, which would otherwise hide what was eaten. A rise in the total
    // counts as nothing eaten.
    day.foodEatenSeconds += std::max(0LL, before - foodLeft());
    collectThanks(day);
    // Placing comes after the first catch-up, so the policy's items play no part in it.
    if (options_.placePolicy && index == 0 && !hasLayout()) {
        placeLayout(day);
    }
    refillBowls(day);
}

void BalanceSimulator::placeLayout(BalanceDay& day) {
    for (const BalancePolicy::Placement& placement : options_.policy.placements) {
        const ObjectPositionData* position =
            DataTable::getInstance()->getObjectPositionData(placement.positionId);
        ObjectMappingData* record =
            UserData::getInstance()->getObjectMappingData(placement.positionId);
        if (!position || !record) {
            continue;
        }
        LayoutPlacement::clearRelatedPositions(*position);
        if (LayoutPlacement::placementOfItem(placement.itemNo) == LayoutPlacement::FOOD) {
            // An item without a spare piece is skipped, for toys as well; only food adds to the
            // served count.
            if (LayoutPlacement::spareCount(placement.itemNo) > 0) {
                LayoutPlacement::setFood(record, placement.itemNo);
                ++day.foodServed;
            }
        } else if (LayoutPlacement::spareCount(placement.itemNo) > 0) {
            LayoutPlacement::placeToy(record, placement.itemNo);
        }
    }
}

void BalanceSimulator::collectThanks(BalanceDay& day) {
    UserData* user = UserData::getInstance();
    // Earnings are added up from the thanks records, so this has to happen before the coins are
    // obtained below.
    for (int i = 0; i < user->getThanksHamsterDataCount(); ++i) {
        const ThanksHamsterData* thanks = user->getThanksHamsterData(i);
        ++day.visitsByHamster[thanks->hamsterId];
        (thanks->isNormalCoin ? day.freeEarned : day.goldEarned) += thanks->coins;
    }
    if (user->getThanksHamsterDataCount() > 0) {
        user->obtainAllThanksCoin();
    }
}

void BalanceSimulator::refillBowls(BalanceDay& day) {
    UserData* user = UserData::getInstance();
    for (const auto& [id, position] : DataTable::getInstance()->getObjectPositionDataMap()) {
        const ObjectMappingData* record = user->getObjectMappingData(id);
        // Passes over empty positions, pages beyond the extensions owned, toys, and bowls whose
        // page still has food. With no extension only page 0 is served.
        if (!record || record->itemNo == 0 || position.page > user->getExtentionPages() ||
            LayoutPlacement::placementOfItem(record->itemNo) != LayoutPlacement::FOOD ||
            user->getFoodStatus(position.page) > 0) {
            continue;
        }
        const int itemNo = record->itemNo;
        if (user->getPossessingItemNum(itemNo) <= 0) {
            const MasterItemData* item = DataTable::getInstance()->getMasterItemData(itemNo);
            if (!item || !ItemPurchase::canPayOne(*item)) {
                continue;
            }
            // The cost is taken from the change in both balances, so the row shows what was really
            // deducted. It is booked even if the filling below then fails.
            const long long freeBefore = user->getFreeCoinNum();
            const long long goldBefore = user->getChargeCoinNum();
            if (!ItemPurchase::buy(itemNo, 1, item->price, item->isNormalCoin)) {
                continue;
            }
            day.freeSpent += freeBefore - user->getFreeCoinNum();
            day.goldSpent += goldBefore - user->getChargeCoinNum();
        }
        if (BowlRefill::fillFood(id, itemNo)) {
            ++day.foodServed;
        }
    }
}

void BalanceSimulator::markAffordable(BalanceDay& day) {
    for (Target& target : targets_) {
        const long long balance = target.what.isNormalCoin ? day.freeBalance : day.goldBalance;
        // A target is listed once: with a price of 300 and closing balances of 250, 320, 100 and
        // 400, it appears on the second day only.
        if (!target.reached && balance >= target.what.price) {
            target.reached = true;
            day.affordable.push_back(target.what);
        }
    }
}
