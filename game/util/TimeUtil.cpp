#include "game/util/TimeUtil.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "engine/base/Clock.h"
#include "game/util/StringUtil.h"

namespace {

constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool isLeapYear(long long year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Integer division rounding toward +infinity, for negative years as well.
long long ceilDiv(long long value, long long divisor) {
    const long long quotient = value / divisor;
    return (value % divisor > 0) ? quotient + 1 : quotient;
}

// Days of all years before the given one, counted from year 0: the difference of two of these
// is the sum of the year lengths in between, in either direction.
long long daysBeforeYear(long long year) {
    return 365 * year + ceilDiv(year, 4) - ceilDiv(year, 100) + ceilDiv(year, 400);
}

// Days of the months before the month, plus the day of month.
long long dayOfYear(const __time_st& time) {
    long long days = time.day;
    const int monthsBefore = std::clamp(time.month - 1, 0, 12);
    for (int m = 0; m < monthsBefore; ++m) {
        days += kMonthDays[m];
        if (m == 1 && isLeapYear(time.year)) {
            days += 1;
        }
    }
    return days;
}

}  // namespace

std::string getLocalTime() {
    const std::tm local = engine::Clock::localTime(engine::Clock::now());
    return formatString("nil %s %d %d:%02d:%02d %d JST", convertMonthStr(local.tm_mon + 1).c_str(),
                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                        local.tm_year + 1900);
}

std::string convertMonthStr(int month) {
    if (month < 1 || month > 12) {
        return std::string();
    }
    return kMonthNames[month - 1];
}

int convertMonth(const std::string& abbreviation) {
    for (int month = 1; month <= 12; ++month) {
        if (abbreviation == kMonthNames[month - 1]) {
            return month;
        }
    }
    return 0;
}

__time_st parseTimeSt(const std::string& text) {
    std::vector<std::string> pieces;
    for (const std::string& piece : splitUtil(text, ' ')) {
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
    // pieces: weekday or "nil", month, day, h:mm:ss, year; the first and any later are ignored.
    __time_st time;
    if (pieces.size() > 1) {
        time.month = convertMonth(pieces[1]);
    }
    if (pieces.size() > 2) {
        time.day = std::atoi(pieces[2].c_str());
    }
    if (pieces.size() > 3) {
        const std::vector<std::string> clock = splitUtil(pieces[3], ':');
        time.hour = clock.size() > 0 ? std::atoi(clock[0].c_str()) : 0;
        time.minute = clock.size() > 1 ? std::atoi(clock[1].c_str()) : 0;
        time.second = clock.size() > 2 ? std::atoi(clock[2].c_str()) : 0;
    }
    if (pieces.size() > 4) {
        time.year = std::atoi(pieces[4].c_str());
    }
    return time;
}

int countDaysDiff(const __time_st& from, const __time_st& to) {
    const long long days =
        daysBeforeYear(to.year) - daysBeforeYear(from.year) - dayOfYear(from) + dayOfYear(to);
    return static_cast<int>(std::clamp<long long>(days, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}
