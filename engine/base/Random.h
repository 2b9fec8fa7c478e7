#pragma once

#include <cstdint>

namespace engine {

// The engine's uniform random source (distinct from the lrand48 stream the game rules use).
class Random {
public:
    static void seed(std::uint64_t value);
    // Uniform in [0, 1).
    static double uniform01();
    // Uniform integer in [low, high]; low when high < low.
    static int uniformInt(int low, int high);
};

}  // namespace engine
