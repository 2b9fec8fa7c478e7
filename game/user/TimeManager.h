#pragma once

// The calendar side of the game: the current month and the daily bookkeeping.
class TimeManager {
public:
    // The current local month, 1 to 12.
    static int getMonth();

    // Once per entry into the loading screen: on a new calendar day counts the login day,
    // resets the daily flags and, after a gap of more than one day, lowers every owned
    // hamster's friendliness by the days missed.
    static void updateDays();

    TimeManager() = delete;
};
