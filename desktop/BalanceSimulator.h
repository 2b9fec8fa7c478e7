#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "desktop/BalancePolicy.h"

// One simulated day of play, as `hamcage balance` prints it.
struct BalanceDay {
    int day = 0;       // 1-based
    std::string date;  // local, YYYY-MM-DD
    std::map<int, int> visitsByHamster;  // finished visits (thanks left), by hamster
    long long freeEarned = 0;
    long long goldEarned = 0;
    long long freeSpent = 0;
    long long goldSpent = 0;
    int foodServed = 0;              // pieces put into bowls
    long long foodEatenSeconds = 0;  // eating time the bowls lost
    long long freeBalance = 0;       // at the end of the day
    long long goldBalance = 0;
    // What the player could first afford today: lottery prices and cage extensions.
    struct Affordable {
        std::string name;
        long long price = 0;
        bool isNormalCoin = true;
    };
    std::vector<Affordable> affordable;
};

// Plays days of the game on the open store through the real catch-up and daily bookkeeping:
// at every visit the daily bookkeeping, the catch-up up to the visit's time (random draws
// seeded with seed + visit number), all thanks collected, and each placed bowl that is empty
// refilled with its food (bought with its seeds when none is owned and the balance pays). The
// policy's placements are made at the first visit unless the store already holds a layout.
// The master data and a fresh or prepared UserData must be in place.
class BalanceSimulator {
public:
    struct Options {
        int days = 30;
        std::time_t start = 0;  // any time of the first day
        long seed = 1;
        BalancePolicy policy;
        bool placePolicy = true;
    };

    explicit BalanceSimulator(Options options);

    std::vector<BalanceDay> run();

    // The visit times of day `day` (1-based), local.
    std::vector<std::time_t> visitTimes(int day) const;
    // The seed of the catch-up of visit `index` (0-based over the whole run).
    long visitSeed(int index) const { return options_.seed + index; }

private:
    struct Target {
        BalanceDay::Affordable what;
        bool reached = false;
    };

    void visit(int index, std::time_t when, BalanceDay& day);
    void placeLayout(BalanceDay& day);
    void collectThanks(BalanceDay& day);
    void refillBowls(BalanceDay& day);
    void markAffordable(BalanceDay& day);

    Options options_;
    std::time_t midnight_ = 0;
    std::vector<Target> targets_;
};
