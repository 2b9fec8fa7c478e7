/*
 * Serves random numbers from one process-wide 64-bit Mersenne Twister, seeded from random_device
 * on first use; a mutex guards it because each draw changes its state.
 */
#include "engine/base/Random.h"

#include <mutex>
#include <random>

namespace engine {
namespace {

std::mutex g_mutex;

std::mt19937_64& generator() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

void Random::seed(std::uint64_t value) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The same seed followed by the same calls in the same order repeats the same numbers.
    generator().seed(value);
}

double Random::uniform01() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator());
}

int Random::uniformInt(int low, int high) {
    // uniform_int_distribution requires low <= high, so a reversed range is answered here without
    // a draw.
    if (high < low) {
        return low;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    return std::uniform_int_distribution<int>(low, high)(generator());
}

}  // namespace engine
