/*
 * Lets the player pay to end a hamster's waiting time. payAndReset reads the price from the
 * configuration, rejects an unusable one, compares it with the matching balance, and only then
 * opens the transaction in which it charges and resets.
 */
#include "game/rules/FureaiRefresh.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/user/UserData.h"
#include "game/util/Config.h"

namespace {

constexpr const char* kSection = "next_fureai_seed";
constexpr const char* kIsFreeSeed = "is_free_seed";
constexpr const char* kSeedNum = "seed_num";

int balanceFor(const FureaiRefresh::Price& price) {
    UserData* user = UserData::getInstance();
    return price.isFreeSeed ? user->getFreeCoinNum() : user->getChargeCoinNum();
}

}  // namespace

FureaiRefresh::Price FureaiRefresh::getPrice() {
    Config* config = Config::getInstance();
    Price price;
    price.isFreeSeed = config->getBool(kSection, kIsFreeSeed, nullptr);
    price.seeds = config->getInt(kSection, kSeedNum, nullptr);
    return price;
}

// A price of 0 can be paid even with an empty balance; with a price of 5, a balance of 5 is enough
// and 4 is not.
bool FureaiRefresh::canPay(const Price& price) {
    return price.seeds >= 0 && balanceFor(price) >= price.seeds;
}

FureaiRefresh::Result FureaiRefresh::payAndReset(int hamsterId) {
    // Read once and kept, so that the check and the charge work with the same amount and the same
    // kind of seed.
    const Price price = getPrice();
    if (price.seeds < 0) {
        // A negative price would pay the player for skipping the wait.
        engine::log("FureaiRefresh: the configured price %d is not a price; nothing changed",
                    price.seeds);
        return Result::REFUSED;
    }
    // Negative prices have already left above, so a false answer here can only mean too few seeds.
    if (!canPay(price)) {
        return Result::SHORT;
    }
    // The seeds and the cleared wait reach the store together or not at all.
    engine::SettingsTransaction action;
    UserData* user = UserData::getInstance();
    if (price.isFreeSeed) {
        user->addFreeCoinNum(-price.seeds, true);
    } else {
        user->addChargeCoinNum(-price.seeds, true);
    }
    user->resetTimeHamNadenade(hamsterId);
    return action.commit() ? Result::PAID : Result::NOT_SAVED;
}
