#pragma once

#include <ctime>

namespace engine {

// The device clock. Everything that reads the time goes through here so that headless runs
// and tests can pin it (setFixed) and move it (advance); otherwise it is the system clock.
class Clock {
public:
    static std::time_t now();

    static void setFixed(std::time_t seconds);
    static void advance(std::time_t seconds);
    static void useSystemTime();
    static bool isFixed();

    // Local broken-down time of t in the zone TZ names (the system zone when unset).
    static std::tm localTime(std::time_t t);
};

}  // namespace engine
