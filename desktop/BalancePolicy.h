#pragma once

#include <string>
#include <vector>

// How the simulated player keeps the cage: what stands where, and when the game is opened.
// A policy file has one placement a line, "POSITION ITEM_NO" (a food on a bowl's position, a
// toy on a position of its kind); '#' starts a comment.
struct BalancePolicy {
    struct Placement {
        int positionId = 0;
        int itemNo = 0;
    };
    std::vector<Placement> placements;
    // Local hours of the day at which the game is opened (collect, refill).
    std::vector<int> visitHours;

    // The placements of a policy file; false with "line N: reason" in `error`. Positions and
    // items are checked against the master data, which must be loaded.
    static bool parse(const std::string& text, BalancePolicy& policy, std::string& error);
    // The starting inventory placed: its first food in the first page's bowl, each toy on the
    // first free position of its kind on the first page that touches nothing placed.
    static BalancePolicy startingInventory();
    // Visits from `wakeHour` every `everyHours` while before `sleepHour` (8, 14, 20 for 8, 6, 22).
    static std::vector<int> visitsBetween(int wakeHour, int sleepHour, int everyHours);
};
