/*
 * Checks the shop rules: how many pieces a player may buy, what a sale takes and gives, and which
 * requests are refused. Balances and owned counts are set first, then ItemPurchase is called and
 * the player data compared. A sale names its item, count, total and kind of seeds, and all of them
 * must agree with the item's row before anything changes. Prices of zero or below and coin packs
 * have tests of their own.
 */
#include <gtest/gtest.h>

#include "engine/CaseLabel.h"
#include "game/data/DataTable.h"
#include "game/data/PurchaseData.h"
#include "game/rules/ItemPurchase.h"
#include "game/user/UserData.h"
#include "support/ShopFixture.h"

namespace {

class ItemPurchaseTest : public ShopFixture {
protected:
    // The item number must exist in the table loaded at that moment; tests that replace the data
    // reload it before calling this.
    const MasterItemData& item(int itemNo) const {
        const MasterItemData* row = DataTable::getInstance()->getMasterItemData(itemNo);
        EXPECT_NE(row, nullptr) << itemNo;
        return *row;
    }
};

struct MaxCountCase {
    const char* what;
    int itemNo;
    int freeSeeds;
    int chargeSeeds;
    int owned;
    int expected;
};

class MaxCountTest : public ItemPurchaseTest, public ::testing::WithParamInterface<MaxCountCase> {};

TEST_P(MaxCountTest, IsTheSmallerOfWhatTheBalancePaysAndTheLimitAllows) {
    const MaxCountCase& c = GetParam();
    setSeeds(c.freeSeeds, c.chargeSeeds);
    setOwned(c.itemNo, c.owned);
    EXPECT_EQ(ItemPurchase::getMaxCount(item(c.itemNo)), c.expected) << c.what;
}

// The balance is divided by the price and rounded down: 250 / 40 gives 6 with 10 seeds left over,
// and 7 charge seeds at 3 each give 2. The limit then cuts this to what may still be owned, so 3 -
// 2 leaves 1, and 3 - 5 must come out as 0. Without a limit, 5000 affordable pieces are cut to
// 999.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaxCountTest,
    ::testing::Values(MaxCountCase{"250 free seeds, price 40, no limit", 21, 250, 0, 0, 6},
                      MaxCountCase{"limit 3 with 2 owned, seeds for many", 1, 100000, 0, 2, 1},
                      MaxCountCase{"limit reached", 1, 100000, 0, 3, 0},
                      MaxCountCase{"owned beyond the limit never goes negative", 1, 100000, 0, 5,
                                   0},
                      MaxCountCase{"charge item counts charge seeds only", 23, 100000, 7, 0, 2},
                      MaxCountCase{"charge item without charge seeds", 23, 100000, 0, 0, 0},
                      MaxCountCase{"free item ignores charge seeds", 22, 59, 1000, 0, 1},
                      MaxCountCase{"no limit is capped at 999", 21, 40 * 5000, 0, 0, 999},
                      MaxCountCase{"limit 99 with 98 owned", 22, 1000, 0, 98, 1}),
    [](const ::testing::TestParamInfo<MaxCountCase>& info) {
        // gtest needs a distinct name for each case, so two descriptions must not turn into the
        // same label.
        return enginetest::caseLabel(info.param.what);
    });

TEST_F(ItemPurchaseTest, BuyingThreeTakesThreePricesAndAddsThreePieces) {
    setSeeds(250, 9);
    ASSERT_TRUE(ItemPurchase::buy(21, 3, 120, true));
    EXPECT_EQ(user()->getFreeCoinNum(), 130);
    EXPECT_EQ(user()->getChargeCoinNum(), 9);
    EXPECT_EQ(user()->getPossessingItemNum(21), 3);

    // Two pieces at 3 charge seeds take 6 of the 9; the free balance must stay at the 130 left by
    // the first sale.
    ASSERT_TRUE(ItemPurchase::buy(23, 2, 6, false));
    EXPECT_EQ(user()->getChargeCoinNum(), 3);
    EXPECT_EQ(user()->getFreeCoinNum(), 130);
    EXPECT_EQ(user()->getPossessingItemNum(23), 2);

    rebuildUserData();
    EXPECT_EQ(user()->getFreeCoinNum(), 130) << "the payment is saved";
    EXPECT_EQ(user()->getPossessingItemNum(21), 3) << "the pieces are saved";
}

// The anonymous namespace matters here: HamGachaTest.cpp has a different struct of the same name,
// and the two would clash if both had external linkage.
struct RefusedCase {
    const char* what;
    int itemNo;
    int count;
    int total;
    bool isNormalCoin;
};

class RefusedSaleTest : public ItemPurchaseTest,
                        public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedSaleTest, ChangesNothing) {
    const RefusedCase& c = GetParam();
    setSeeds(250, 9);
    // Item 1 has a limit of 3, so owning two leaves room for one piece and the case that asks for
    // two must fail.
    setOwned(1, 2);
    EXPECT_FALSE(ItemPurchase::buy(c.itemNo, c.count, c.total, c.isNormalCoin)) << c.what;
    EXPECT_EQ(user()->getFreeCoinNum(), 250) << c.what;
    EXPECT_EQ(user()->getChargeCoinNum(), 9) << c.what;
    EXPECT_EQ(user()->getPossessingItemNum(c.itemNo), c.itemNo == 1 ? 2 : 0) << c.what;
    EXPECT_TRUE(logContains("nothing was bought")) << c.what;
}

// The zero and negative counts come with totals that match them (0 and -2 x 40 = -80), so
// comparing the total with count x price does not catch them. A total of 40 for three pieces pays
// for only one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedSaleTest,
    ::testing::Values(RefusedCase{"more than the balance pays", 21, 7, 280, true},
                      RefusedCase{"beyond the owning limit", 1, 2, 80, true},
                      RefusedCase{"a count of zero", 21, 0, 0, true},
                      RefusedCase{"a negative count", 21, -2, -80, true},
                      RefusedCase{"a total below count x price", 21, 3, 40, true},
                      RefusedCase{"paid in the wrong kind of seeds", 21, 1, 40, false},
                      RefusedCase{"an unknown item", 99, 1, 40, true}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) {
        return enginetest::caseLabel(info.param.what);
    });

TEST_F(ItemPurchaseTest, RowsAreAtTheLimitOnlyForItemsWithALimit) {
    setOwned(1, 3);
    // A large owned count must not matter for item 21, which has no limit.
    setOwned(21, 500);
    EXPECT_TRUE(ItemPurchase::isAtLimit(item(1)));
    EXPECT_FALSE(ItemPurchase::isAtLimit(item(21)));
    setOwned(1, 2);
    EXPECT_FALSE(ItemPurchase::isAtLimit(item(1)));
}

// A negative amount is ignored instead of being credited, and paying 5 out of 2 stops at 0 rather
// than being refused.
TEST_F(ItemPurchaseTest, APaymentNeverAddsSeedsNorGoesBelowZero) {
    setSeeds(30, 2);
    ItemPurchase::pay(true, -100);
    EXPECT_EQ(user()->getFreeCoinNum(), 30);
    ItemPurchase::pay(false, 5);
    EXPECT_EQ(user()->getChargeCoinNum(), 0);
}

TEST_F(ItemPurchaseTest, BadPricesNeverDivideByZeroNorPayThePlayer) {
    writeDataFile("master_item_data.txt", joinLines({itemRow(1, 0, "Gift", false, 0, 2),
                                                     itemRow(2, 0, "Odd", false, -5, 0)}));
    reloadMasterData();
    setSeeds(0, 0);
    EXPECT_EQ(ItemPurchase::getMaxCount(item(1)), 2) << "a free item is limited by its maximum";
    EXPECT_EQ(ItemPurchase::getMaxCount(item(2)), 0);
    EXPECT_FALSE(ItemPurchase::canPayOne(item(2)));
    // The total of -5 equals one piece at the listed price, so the sale has to be refused because
    // of the price itself; otherwise the player would gain seeds.
    EXPECT_FALSE(ItemPurchase::buy(2, 1, -5, true));
    EXPECT_EQ(user()->getFreeCoinNum(), 0);
}

}  // namespace

namespace {

// Reopening the anonymous namespace continues the same one within this source file, so the fixture
// above is still visible.
TEST_F(ItemPurchaseTest, ACoinPackCreditsItsSeedsAndCountsThePurchaseOnlyForAKnownProduct) {
    const auto& packs = DataTable::getInstance()->getPurchaseMap();
    ASSERT_FALSE(packs.empty());
    // Expected values come from the first pack in the table rather than fixed numbers, so the test
    // holds when the pack data changes.
    const PurchaseData& pack = packs.begin()->second;
    setSeeds(10, 4);
    ASSERT_TRUE(ItemPurchase::creditCoinPack(pack.productId));
    EXPECT_EQ(user()->getChargeCoinNum(), 4 + pack.goldCoins);
    EXPECT_EQ(user()->getBuyCount(pack.packNo), 1);
    EXPECT_EQ(user()->getFreeCoinNum(), 10);

    EXPECT_FALSE(ItemPurchase::creditCoinPack("no.such.product"));
    EXPECT_EQ(user()->getChargeCoinNum(), 4 + pack.goldCoins);
    EXPECT_EQ(user()->getBuyCount(pack.packNo), 1);
}

}  // namespace
