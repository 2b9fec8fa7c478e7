/*
 * Checks the daily update: a new calendar day raises the login count by one, stores the new login
 * time and resets the daily flags, while skipped days also lower friendliness. The tests put the
 * old state into the settings, run updateDays under a controlled clock and read the settings back.
 * The clock is shared and the time text is made from it, so the order of clock changes matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "game/user/TimeManager.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/TimeUtil.h"
#include "support/GameFixture.h"

namespace {

class TimeManagerTest : public GameFixture {
protected:
    // Daily flags in their "already used today" state.
    void dirtyDailyFlags() {
        settings()->setIntegerForKey(UserDataKeys::TODAY_SHOW_PREBOX_MOVIE_COUNT, 3);
        settings()->setBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, true);
        settings()->setBoolForKey(UserDataKeys::IS_VISIBLE_HAM_GACHA, false);
        settings()->setBoolForKey(UserDataKeys::IS_VISIBLE_CAGE_EXTENTION, false);
    }

    // Each default is the opposite of the value wanted, so a key that is missing counts as not
    // reset.
    bool dailyFlagsReset() {
        return settings()->getIntegerForKey(UserDataKeys::TODAY_SHOW_PREBOX_MOVIE_COUNT, -1) == 0 &&
               !settings()->getBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, true) &&
               settings()->getBoolForKey(UserDataKeys::IS_VISIBLE_HAM_GACHA, false) &&
               settings()->getBoolForKey(UserDataKeys::IS_VISIBLE_CAGE_EXTENTION, false);
    }

    std::string timeText(std::time_t t) {
        // This moves the shared clock and leaves it at t. Callers that need another time must set
        // it afterwards.
        engine::Clock::setFixed(t);
        return getLocalTime();
    }
};

TEST_F(TimeManagerTest, CurrentMonth) {
    engine::Clock::setFixed(utcTime(2017, 12, 31, 23, 59));
    EXPECT_EQ(TimeManager::getMonth(), 12);
}

TEST_F(TimeManagerTest, FirstRunStartsTheCountAndResetsTheDay) {
    dirtyDailyFlags();
    // With no stored login time the old count means nothing, so the 9 has to give way to 0.
    settings()->setIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS, 9);
    TimeManager::updateDays();
    EXPECT_EQ(settings()->getStringForKey(UserDataKeys::LAST_LOGIN_UPDATE_TIME),
              timeText(START_TIME));
    EXPECT_EQ(settings()->getIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS, -1), 0);
    EXPECT_TRUE(dailyFlagsReset());
}

TEST_F(TimeManagerTest, NewCalendarDaysCountAndMissedDaysCostFriendliness) {
    struct Case {
        const char* name;
        std::time_t last;
        std::time_t now;
        bool newDay;
        int friendliness5;   // starts at 50
        int friendliness10;  // starts at 1
    };
    // Days are compared by calendar date, not by elapsed hours: 23:59 to 0:00 is a new day after
    // one minute, 0:00 to 23:59 is not. In the year case December 31 looks later than January 1
    // unless the year is compared too. From the 6th to the 9th two days were missed, so 50 drops
    // to 48 and 1 stops at 0.
    const Case cases[] = {
        {"same day", utcTime(2017, 1, 9, 0, 0), utcTime(2017, 1, 9, 23, 59), false, 50, 1},
        {"clock back", utcTime(2017, 1, 10, 8), utcTime(2017, 1, 9, 8), false, 50, 1},
        {"clock back a year", utcTime(2017, 1, 1, 8), utcTime(2016, 12, 31, 8), false, 50, 1},
        {"next day", utcTime(2017, 1, 8, 23, 59), utcTime(2017, 1, 9, 0, 0), true, 50, 1},
        {"three days", utcTime(2017, 1, 6, 12), utcTime(2017, 1, 9, 8), true, 48, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilding and resetting keeps one case's friendliness and counts out of the next.
        rebuildUserData();
        user()->resetAllUserData();
        user()->addPossessingHamsterFriendlyPoint(5, 50, false);
        // The true here writes the hamster collection, including the 50 points the call before
        // left in memory.
        user()->addPossessingHamsterFriendlyPoint(10, 1, true);
        const std::string lastText = timeText(c.last);
        settings()->setStringForKey(UserDataKeys::LAST_LOGIN_UPDATE_TIME, lastText);
        settings()->setIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS, 4);
        dirtyDailyFlags();

        // This must come after timeText(c.last), which left the clock at the earlier login.
        engine::Clock::setFixed(c.now);
        TimeManager::updateDays();

        EXPECT_EQ(settings()->getIntegerForKey(UserDataKeys::CONTINUE_LOGIN_DAYS),
                  c.newDay ? 5 : 4);
        // When the clock went back, the later stored time stays, so the same day is not counted
        // again once the clock is right.
        EXPECT_EQ(settings()->getStringForKey(UserDataKeys::LAST_LOGIN_UPDATE_TIME),
                  c.newDay ? timeText(c.now) : lastText);
        EXPECT_EQ(dailyFlagsReset(), c.newDay);
        rebuildUserData();  // the friendliness must have been written
        EXPECT_EQ(user()->getPossessingHamsterData(5)->friendliness, c.friendliness5);
        EXPECT_EQ(user()->getPossessingHamsterData(10)->friendliness, c.friendliness10);
        // The loss for missed days must not create a record for a hamster the player does not own.
        EXPECT_EQ(user()->getPossessingHamsterData(3), nullptr);
    }
}

}  // namespace
