#pragma once

#include <string>

#include "support/ShopFixture.h"

// ShopFixture with what the hamster tab reads: fifteen hamsters in five ranks of three (ids
// 1-3 rank 1, 4-6 rank 2, … 13-15 rank 5) with the game's own pictures, rank weights 45, 28,
// 15, 8, 4, a draw price for every owned count (free seeds 100 × (owned + 1) up to 11 owned,
// then gold seeds owned − 9), the cage extensions 35 (kind 3, 3000 free seeds; an older kind-3
// item 34 below it) and 36 (kind 4, 30 gold seeds), a food bowl on every page (positions 1, 4
// and 7) and the starting hamsters 5, 10 and 14.
class LotteryFixture : public ShopFixture {
protected:
    static constexpr int kFirstExtension = 35;
    static constexpr int kSecondExtension = 36;

    void SetUp() override;

    // Exactly these hamsters are owned.
    void setOwnedHamsters(const std::vector<int>& ids) const;
    // The price row of `owned` hamsters as the fixture writes it.
    static int drawPrice(int owned);
    static bool drawInFreeSeeds(int owned);
};
