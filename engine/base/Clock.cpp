/*
 * Tells the time from the system clock or from seconds pinned in process-wide atomics, which stand
 * still until advance or setFixed moves them.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> g_fixed{false};
std::atomic<long long> g_fixedSeconds{0};

}  // namespace

std::time_t Clock::now() {
    if (g_fixed.load(std::memory_order_acquire)) {
        return static_cast<std::time_t>(g_fixedSeconds.load(std::memory_order_acquire));
    }
    return std::time(nullptr);
}

void Clock::setFixed(std::time_t seconds) {
    // The value goes in before the flag, so a thread that sees the flag set also sees these
    // seconds.
    g_fixedSeconds.store(static_cast<long long>(seconds), std::memory_order_release);
    g_fixed.store(true, std::memory_order_release);
}

void Clock::advance(std::time_t seconds) {
    // A running clock is first frozen at the present, so advance(60) leaves it standing one minute
    // ahead.
    if (!g_fixed.load(std::memory_order_acquire)) {
        setFixed(std::time(nullptr));
    }
    g_fixedSeconds.fetch_add(static_cast<long long>(seconds), std::memory_order_acq_rel);
}

void Clock::useSystemTime() {
    g_fixed.store(false, std::memory_order_release);
}

bool Clock::isFixed() {
    return g_fixed.load(std::memory_order_acquire);
}

std::tm Clock::localTime(std::time_t t) {
    // tzset re-reads TZ, so a zone changed at run time (tests, the save tool) is honoured.
    static std::mutex zoneMutex;
    std::tm result{};
    // The lock covers both calls, since tzset rewrites zone data that localtime_r reads.
    std::lock_guard<std::mutex> lock(zoneMutex);
    tzset();
    localtime_r(&t, &result);
    return result;
}

}  // namespace engine
