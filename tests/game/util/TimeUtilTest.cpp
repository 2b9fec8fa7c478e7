/*
 * Checks the time helpers with fixed values: month abbreviations, parsing of time texts, day
 * counts between two dates, and the device's local time as text. getLocalTime writes the form that
 * parseTimeSt reads, with "nil" in place of the weekday, so the two groups of expectations have to
 * change together. The last test sets the clock and the time zone and runs on GameFixture.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "game/util/TimeUtil.h"
#include "support/GameFixture.h"

namespace {

__time_st date(int year, int month, int day, int hour = 0) {
    __time_st time;
    time.year = year;
    time.month = month;
    time.day = day;
    time.hour = hour;
    return time;
}

TEST(TimeUtilTest, MonthAbbreviations) {
    EXPECT_EQ(convertMonthStr(1), "Jan");
    EXPECT_EQ(convertMonthStr(12), "Dec");
    EXPECT_EQ(convertMonthStr(0), "");
    EXPECT_EQ(convertMonthStr(13), "");
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(convertMonth(convertMonthStr(month)), month);
    }
    // Abbreviations must match exactly, in case and length; anything else gives 0, which is no
    // valid month.
    EXPECT_EQ(convertMonth("jan"), 0);
    EXPECT_EQ(convertMonth("Janu"), 0);
    EXPECT_EQ(convertMonth(""), 0);
}

TEST(TimeUtilTest, ParsesTheLocalTimeTextAndTheNetworkTimeAnswer) {
    struct Case {
        const char* text;
        int year, month, day, hour, minute, second;
    };
    // Fields are taken by position, and an unreadable one becomes 0 without stopping the rest:
    // "nil Foo 9" has month 0 but day 9. Two blanks separate like one, and a time without colons,
    // the 8 in "nil Jan x 8 2017", sets just the hour.
    const Case cases[] = {
        {"nil Jan 9 8:05:03 2017 JST", 2017, 1, 9, 8, 5, 3},
        {"nil Jan  9 8:05:03 2017 JST", 2017, 1, 9, 8, 5, 3},
        {"Mon Jan 09 08:05:03 2017", 2017, 1, 9, 8, 5, 3},
        {"nil Foo 9", 0, 0, 9, 0, 0, 0},
        {"nil Jan x 8 2017", 2017, 1, 0, 8, 0, 0},
        {"", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const __time_st t = parseTimeSt(c.text);
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.month, c.month);
        EXPECT_EQ(t.day, c.day);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.second, c.second);
    }
}

TEST(TimeUtilTest, CountsCalendarDays) {
    struct Case {
        __time_st from;
        __time_st to;
        int days;
    };
    // Calendar dates count, not elapsed hours: from 23:00 on 31 December to 0:00 on 1 January is 1
    // day, while 0:00 to 23:00 on one date is 0. The last case is 366 days, because 29 February
    // 2016 lies between, plus one more.
    const Case cases[] = {
        {date(2015, 2, 28), date(2015, 3, 1), 1},
        {date(2016, 2, 28), date(2016, 3, 1), 2},
        {date(2016, 12, 31, 23), date(2017, 1, 1, 0), 1},
        {date(2017, 1, 9, 0), date(2017, 1, 9, 23), 0},
        {date(2015, 1, 1), date(2016, 1, 1), 365},
        {date(2016, 1, 1), date(2017, 1, 1), 366},
        {date(1999, 12, 31), date(2001, 1, 1), 367},  // 2000 is a leap year
        {date(1900, 2, 28), date(1900, 3, 1), 1},     // 1900 is not
        {date(2017, 1, 9), date(2017, 1, 6), -3},
        // Earlier in a previous year is negative too, not the rest of that year.
        {date(2017, 1, 1), date(2016, 12, 31), -1},
        {date(2017, 3, 1), date(2016, 2, 28), -367},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from.year << "-" << c.from.month << "-" << c.from.day << " to "
                     << c.to.year << "-" << c.to.month << "-" << c.to.day);
        EXPECT_EQ(countDaysDiff(c.from, c.to), c.days);
    }
}

using LocalTimeTextTest = GameFixture;

TEST_F(LocalTimeTextTest, IsTheDeviceLocalTimeWithAFixedLabel) {
    engine::Clock::setFixed(utcTime(2017, 1, 9, 8, 5, 3));
    EXPECT_EQ(getLocalTime(), "nil Jan 9 8:05:03 2017 JST");

    // In this notation the sign is reversed: JST-9 is nine hours ahead of UTC, so 8:05:03 becomes
    // 17:05:03. tzset makes the C library take up the changed variable.
    setenv("TZ", "JST-9", 1);
    tzset();
    EXPECT_EQ(getLocalTime(), "nil Jan 9 17:05:03 2017 JST");
}

}  // namespace
