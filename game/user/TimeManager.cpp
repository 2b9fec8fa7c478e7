/*
 * Compares the stored time of the last counted login with the present and does the daily work once
 * per new calendar day. updateDays handles a first run, an unchanged day and a new day in turn,
 * and only the first and last of these write anything. Flags and counters go straight to the
 * settings store, while friendliness is changed through UserData and saved there.
 */
#include "game/user/TimeManager.h"

#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/TimeUtil.h"

namespace {

void doDailyReset(engine::SettingsStore* store) {
    store->setIntegerForKey(UserDataKeys::TODAY_SHOW_PREBOX_MOVIE_COUNT, 0);
    store->setBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, false);
    store->setBoolForKey(UserDataKeys::IS_VISIBLE_HAM_GACHA, true);
    store->setBoolForKey(UserDataKeys::IS_VISIBLE_CAGE_EXTENTION, true);
}

// Each owned hamster loses a point for every whole day the game was not started.
void lowerFriendlinessForMissedDays(int days) {
    UserData* user = UserData::getInstance();
    for (int id = 1; id <= UserData::HAMSTER_ID_MAX; ++id) {
        // A gap of 3 days means 2 days without a start, so the change is 1 - 3 = -2. Ids that are
        // not owned are ignored by the call, and saving waits until after the loop, so the
        // collection is written once.
        user->addPossessingHamsterFriendlyPoint(id, 1 - days, false);
    }
    user->savePossessingHamsterData();
}

}  // namespace

// tm_mon counts from 0, so January gives 0 + 1 = 1.
int TimeManager::getMonth() { return engine::Clock::localTime(engine::Clock::now()).tm_mon + 1; }

void TimeManager::updateDays() {
    // The day's counters, resets and friendliness losses are one action.
    engine::SettingsTransaction action;
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    // Read once, so the day that is compared and the time that is stored are the same moment even
    // around midnight.
    const std::string now = getLocalTime();
    const __time_st nowSt = parseTimeSt(now);
    const std::string last = store->getStringForKey(UserDataKeys::LAST_LOGIN_UPDATE_TIME);

    if (last.empty()) {
        store->setStringForKey(UserDataKeys::LAST_LOGIN_UPDATE_TIME, now);
        // The first run counts as day 0; the next new day makes it 1.
        store->setIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS, 0);
        doDailyReset(store);
        return;
    }

    const int days = countDaysDiff(parseTimeSt(last), nowSt);
    if (days < 1) {
        return;  // the same calendar day, or the clock went back
    }
    // One is added however long the gap was: after 5 days the count rises by 1, not 5.
    store->setIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS,
                            store->getIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS, 0) + 1);
    store->setStringForKey(UserDataKeys::LAST_LOGIN_UPDATE_TIME, now);
    doDailyReset(store);
    if (days > 1) {
        lowerFriendlinessForMissedDays(days);
    }
}
