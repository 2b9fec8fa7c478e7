/*
 * Draws a hamster the player does not own yet and charges for it. The number owned drives most of
 * it: it sets the places left in the cage, the kinds left and the price row. The draw first picks
 * a rank by weight and then a kind within that rank with equal chances; buyGacha wraps it in the
 * checks and the payment.
 */
#include "game/rules/HamGacha.h"

#include <array>
#include <climits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/data/DataTable.h"
#include "game/data/HamGachaPriceData.h"
#include "game/data/HamGachaRatioData.h"
#include "game/data/HamsterData.h"
#include "game/user/UserData.h"

namespace {

// Never negative, so a remainder taken from it is always a valid offset or index.
int randomNonNegative() { return engine::Random::uniformInt(0, INT_MAX); }

int weightOf(const std::map<int, HamGachaRatioData>& ratios, int rank) {
    const auto found = ratios.find(rank);
    // A negative weight in the data would shift every other rank's share; it counts as 0.
    return found == ratios.end() || found->second.weight < 0 ? 0 : found->second.weight;
}

}  // namespace

int HamGacha::getCapacity(int extentionPages) { return kHamstersPerPage * (extentionPages + 1); }

int HamGacha::getFreePlaces() {
    UserData* user = UserData::getInstance();
    return getCapacity(user->getExtentionPages()) - user->getHaveHamNum();
}

int HamGacha::getKindsLeft() { return kKindCount - UserData::getInstance()->getHaveHamNum(); }

// The row is keyed by how many hamsters are owned, so the price can change with each one gained.
const HamGachaPriceData* HamGacha::getPriceRow() {
    return DataTable::getInstance()->getHamGachaPriceData(UserData::getInstance()->getHaveHamNum());
}

bool HamGacha::isOffered() { return getKindsLeft() > 0 && getFreePlaces() > 0 && getPriceRow(); }

bool HamGacha::canPay(const HamGachaPriceData& row) {
    UserData* user = UserData::getInstance();
    const int balance = row.isNormalCoin ? user->getFreeCoinNum() : user->getChargeCoinNum();
    return row.price >= 0 && balance >= row.price;
}

int HamGacha::getGacha(const std::map<int, HamsterData>& kinds,
                       const std::map<int, HamGachaRatioData>& ratios, const OwnedCheck& isOwned) {
    std::array<std::vector<int>, kRankCount + 1> candidates;
    for (const auto& entry : kinds) {
        const HamsterData& kind = entry.second;
        // The rank is used as an array index below, so a rank outside the range must be skipped.
        // Slot 0 stays unused.
        if (kind.gachaRank >= 1 && kind.gachaRank <= kRankCount && !isOwned(kind.hamsterId)) {
            candidates[kind.gachaRank].push_back(kind.hamsterId);
        }
    }
    std::array<long long, kRankCount + 1> weights{};
    long long total = 0;
    for (int rank = 1; rank <= kRankCount; ++rank) {
        // A rank with nothing left to draw weighs 0, and the other ranks share its chance in
        // proportion to their weights.
        weights[rank] = candidates[rank].empty() ? 0 : weightOf(ratios, rank);
        total += weights[rank];
    }
    if (total <= 0) {
        // Nothing left to draw, or the ranks that are left weigh nothing.
        return -1;
    }
    // x lies between 0 and total - 1, and each rank takes its weight off until x falls below 0.
    // With weights 70, 25 and 5, an x of 80 becomes 10, then -15, so rank 2 is chosen.
    long long x = randomNonNegative() % total;
    int chosen = kRankCount;
    for (int rank = 1; rank <= kRankCount; ++rank) {
        x -= weights[rank];
        if (x < 0) {
            chosen = rank;
            break;
        }
    }
    const std::vector<int>& rankKinds = candidates[chosen];
    // The division is never by zero: an empty rank weighs 0, and subtracting 0 cannot bring x
    // below 0, so such a rank is not chosen.
    return rankKinds[static_cast<size_t>(randomNonNegative()) % rankKinds.size()];
}

int HamGacha::getGacha() {
    UserData* user = UserData::getInstance();
    if (user->getHaveHamNum() >= kKindCount) {
        return -1;
    }
    const DataTable* data = DataTable::getInstance();
    return getGacha(data->getHamsterDataMap(), data->getHamGachaRatioDataMap(),
                    [user](int id) { return user->isHaveHamId(id); });
}

int HamGacha::buyGacha() {
    // Fetched before the new hamster is added, because adding it changes the count that selects
    // the row.
    const HamGachaPriceData* row = getPriceRow();
    if (!isOffered() || !row || !canPay(*row)) {
        engine::log(
            "HamGacha: no draw is allowed now (a full cage, every kind owned, no price or "
            "too few seeds); nothing changed");
        return -1;
    }
    // Drawn before anything is written, so a draw without a result costs nothing.
    const int id = getGacha();
    if (id < 0) {
        engine::log("HamGacha: no kind can be drawn; nothing was charged");
        return -1;
    }
    UserData* user = UserData::getInstance();
    const bool isNormalCoin = row->isNormalCoin;
    const int price = row->price;
    engine::SettingsTransaction action;
    user->addHaveHamId(id);
    if (isNormalCoin) {
        user->addFreeCoinNum(-price, true);
    } else {
        user->addChargeCoinNum(-price, true);
    }
    return id;
}
