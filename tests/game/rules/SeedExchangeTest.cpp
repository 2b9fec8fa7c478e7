/*
 * Exchanges one kind of seeds for the other from a table of requests and checks that both balances
 * change by the exact amounts or stay as they were. The parameterised test sets the balances,
 * makes the exchange, rebuilds the user data and only then compares, so the result is judged by
 * the stored values. A separate test checks the yield on its own, without paying.
 */
#include <gtest/gtest.h>

#include "game/rules/ItemPurchase.h"
#include "game/user/UserData.h"
#include "support/ShopFixture.h"

namespace {

class SeedExchangeTest : public ShopFixture {};

struct ExchangeCase {
    const char* what;
    int itemNo;
    int count;
    // Has to equal count times the pack's price: two packs 31 cost 2 x 500 = 1000, while 5 for two
    // packs 33 is refused because 2 x 5 = 10.
    int total;
    // True pays with free seeds, false with gold seeds; a pack accepts just one of the two.
    bool isNormalCoin;
    int freeBefore, chargeBefore;
    bool exchanged;
    int freeAfter, chargeAfter;
};

class SeedExchangeCaseTest : public SeedExchangeTest,
                             public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(SeedExchangeCaseTest, MovesTheExactAmountsOrNothing) {
    const ExchangeCase& c = GetParam();
    setSeeds(c.freeBefore, c.chargeBefore);
    EXPECT_EQ(ItemPurchase::exchange(c.itemNo, c.count, c.total, c.isNormalCoin), c.exchanged)
        << c.what;
    rebuildUserData();  // what the store holds
    EXPECT_EQ(user()->getFreeCoinNum(), c.freeAfter) << c.what;
    EXPECT_EQ(user()->getChargeCoinNum(), c.chargeAfter) << c.what;
    // Exchanging never adds the pack to the owned items.
    EXPECT_EQ(user()->getPossessingItemNum(c.itemNo), 0) << c.what;
}

// Pack 31: 500 free seeds for 3 gold seeds; pack 33: 5 gold seeds for 500 free seeds.
INSTANTIATE_TEST_SUITE_P(
    Cases, SeedExchangeCaseTest,
    ::testing::Values(
        ExchangeCase{"free to gold, two packs", 31, 2, 1000, true, 1200, 4, true, 200, 10},
        ExchangeCase{"gold to free, three packs", 33, 3, 15, false, 0, 15, true, 1500, 0},
        ExchangeCase{"one free seed short", 31, 2, 1000, true, 999, 4, false, 999, 4},
        ExchangeCase{"a total that is not count x price", 33, 2, 5, false, 0, 15, false, 0, 15},
        ExchangeCase{"the wrong kind of seeds", 31, 1, 500, false, 5000, 5000, false, 5000, 5000},
        ExchangeCase{"an item that is no pack", 21, 1, 40, true, 500, 0, false, 500, 0}),
    [](const ::testing::TestParamInfo<ExchangeCase>& info) {
        return "Case" + std::to_string(info.index);
    });

TEST_F(SeedExchangeTest, TheYieldComesFromTheShopRowOfThePaidKind) {
    // 2 packs x 3 gold seeds; the next line is 3 x 500 free seeds.
    EXPECT_EQ(ItemPurchase::getExchangeYield(31, 2, true), 6);
    EXPECT_EQ(ItemPurchase::getExchangeYield(33, 3, false), 1500);
}

}  // namespace
