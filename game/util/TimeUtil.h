#pragma once

#include <string>

// A broken-down time as the time texts carry it; fields a text does not supply are 0.
struct __time_st {
    int year = 0;   // four digits
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0;
    int second = 0;
};

// The device's local time as "nil Jan 9 8:05:03 2017 JST" ("JST" is only a label).
std::string getLocalTime();

// "Jan" … "Dec" for 1 to 12; empty for any other month.
std::string convertMonthStr(int month);
// 1 to 12 for an exact, case-sensitive abbreviation; 0 otherwise.
int convertMonth(const std::string& abbreviation);

// Reads the local time text and the network time answer (a weekday in place of "nil"):
// pieces split at spaces, empty pieces ignored; missing or non-numeric fields read as 0.
__time_st parseTimeSt(const std::string& text);

// Calendar days from the date of from to the date of to; negative when to is earlier.
int countDaysDiff(const __time_st& from, const __time_st& to);
