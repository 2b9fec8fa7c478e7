/*
 * Counts cage screens towards the next present box, draws a present by weight and pays its seeds
 * after a movie. Presents and limits are read from Config on each call, while the two counters
 * live in the settings store, so both survive between calls without any state held here. The steps
 * are separate calls: the caller counts a screen, draws a present, resets the count on a tap and
 * pays the same present number later.
 */
#include "game/rules/PresentBox.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/Config.h"

namespace {

constexpr const char* kSection = "present_box";
constexpr const char* kIsEnable = "is_enable";
constexpr const char* kScreensBeforeOffer = "cage_show_count_for_show";
constexpr const char* kMoviesPerDay = "show_count_on_1day";
constexpr const char* kRatio = "ratio";
constexpr const char* kIsFreeSeed = "is_free_seed";
constexpr const char* kPresentNum = "present_num";
// Distinguishes a count never stored from one reset to 0.
constexpr int kNeverCounted = -1;

engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

std::string presentEntry(int present) { return "present_item_" + std::to_string(present); }

bool isPresent(int present) { return present >= 1 && present <= PresentBox::kPresentKinds; }

}  // namespace

int PresentBox::getCageScreenCount() {
    return store()->getIntegerForKey(UserDataKeys::FOR_SHOW_PREBOX_MAIN_COUNT, kNeverCounted);
}

int PresentBox::getTodayMovieCount() {
    return store()->getIntegerForKey(UserDataKeys::TODAY_SHOW_PREBOX_MOVIE_COUNT, 0);
}

bool PresentBox::countCageScreen(bool movieReady) {
    Config* config = Config::getInstance();
    if (!config->getBool(kSection, kIsEnable, nullptr)) {
        return false;
    }
    const int needed = config->getInt(kSection, kScreensBeforeOffer, nullptr);
    // Read before the store is updated, because the offer depends on the screens before this one.
    // With 3 needed, the screens after a reset see 0, 1 and 2, and the fourth sees 3 and may offer
    // the box.
    const int counted = getCageScreenCount();
    // The first count is set to 1 directly, since −1 + 1 would lose a screen. The cap at `needed`
    // stops the count from growing, so once reached, the offer stands on later screens until a
    // reset.
    store()->setIntegerForKey(UserDataKeys::FOR_SHOW_PREBOX_MAIN_COUNT,
                              counted == kNeverCounted ? 1 : std::min(counted + 1, needed));
    // The limit is inclusive: with a limit of n the box is still offered after n movies.
    return needed <= counted && movieReady &&
           getTodayMovieCount() <= config->getInt(kSection, kMoviesPerDay, nullptr);
}

void PresentBox::resetCageScreenCount() {
    store()->setIntegerForKey(UserDataKeys::FOR_SHOW_PREBOX_MAIN_COUNT, 0);
}

PresentBox::Present PresentBox::getPresent(int present) {
    Present result;
    // An unknown number gives the default present with 0 seeds and 0 weight, so callers may ask
    // before checking the number.
    if (!isPresent(present)) {
        return result;
    }
    Config* config = Config::getInstance();
    const std::string entry = presentEntry(present);
    result.isFreeSeed = config->getBool(kSection, entry.c_str(), kIsFreeSeed, nullptr);
    result.num = config->getInt(kSection, entry.c_str(), kPresentNum, nullptr);
    result.ratio = config->getInt(kSection, entry.c_str(), kRatio, nullptr);
    return result;
}

int PresentBox::drawPresent() {
    long long weights[kPresentKinds];
    long long total = 0;
    for (int present = 1; present <= kPresentKinds; ++present) {
        // A negative weight from the configuration counts as none.
        weights[present - 1] = std::max(0, getPresent(present).ratio);
        total += weights[present - 1];
    }
    // With no weight at all there is nothing to draw, and the modulo below would divide by zero.
    if (total <= 0) {
        return 0;
    }
    // lrand48 is never negative, so r lies from 0 to total − 1. With weights 50, 30 and 20, an r
    // of 85 becomes 35, then 5, which is below 20 and gives present 3. A weight of 0 can't be
    // chosen, as r is never below it.
    long long r = lrand48() % total;
    for (int present = 1; present <= kPresentKinds; ++present) {
        if (r < weights[present - 1]) {
            return present;
        }
        r -= weights[present - 1];
    }
    return 0;
}

bool PresentBox::payReward(int present) {
    const Present reward = getPresent(present);
    // A reward of 0 or less is refused before the transaction opens, so neither the balance nor
    // the day's movie count changes.
    if (!isPresent(present) || reward.num <= 0) {
        engine::log("PresentBox::payReward: present %d pays nothing", present);
        return false;
    }
    // The seeds and the day's movie count reach the store together or not at all.
    engine::SettingsTransaction action;
    UserData* user = UserData::getInstance();
    if (reward.isFreeSeed) {
        user->addFreeCoinNum(reward.num, true);
    } else {
        user->addChargeCoinNum(reward.num, true);
    }
    store()->setIntegerForKey(UserDataKeys::TODAY_SHOW_PREBOX_MOVIE_COUNT,
                              getTodayMovieCount() + 1);
    return action.commit();
}
