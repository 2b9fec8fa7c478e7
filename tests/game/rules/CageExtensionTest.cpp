/*
 * Checks which cage extension is offered next, what buying it does to pages, food and seeds, and
 * what a refused purchase leaves alone. The tests set a seed balance, call CageExtension and
 * compare the player data. Rebuilding the user data between the purchase and the checks makes them
 * read saved state, not what memory still held.
 */
#include <gtest/gtest.h>

#include "game/data/MasterItemData.h"
#include "game/rules/CageExtension.h"
#include "game/rules/HamGacha.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/UserData.h"
#include "support/LotteryFixture.h"

namespace {

class CageExtensionTest : public LotteryFixture {};

TEST_F(CageExtensionTest, TheNextItemIsTheHighestOfKindThreeThenOfKindFour) {
    const MasterItemData* first = CageExtension::getNextExtendItem(0);
    const MasterItemData* second = CageExtension::getNextExtendItem(1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->itemNo, kFirstExtension);
    EXPECT_EQ(second->itemNo, kSecondExtension);
    EXPECT_EQ(CageExtension::getNextExtendItem(2), nullptr);
}

// Two extensions in a row: each opens the next page with a full bowl of food 22 and is paid in
// its item's seeds; then nothing is left to extend and a third attempt changes nothing.
TEST_F(CageExtensionTest, EachExtensionOpensAPageWithAFullBowlAndIsPaid) {
    // The first extension costs 3000 free seeds (3500 - 3000 = 500) and the second 30 charge seeds
    // (40 - 30 = 10), so each step touches one balance only.
    setSeeds(3500, 40);
    struct Step {
        int page;
        int bowl;
        int freeAfter;
        int chargeAfter;
    };
    for (const Step& step : {Step{1, 4, 500, 40}, Step{2, 7, 500, 10}}) {
        ASSERT_EQ(CageExtension::extend(), step.page);
        rebuildUserData();  // what the store holds
        EXPECT_EQ(user()->getExtentionPages(), step.page);
        ASSERT_NE(user()->getObjectMappingData(step.bowl), nullptr);
        EXPECT_EQ(user()->getObjectMappingData(step.bowl)->itemNo, 22);
        EXPECT_EQ(user()->getFoodItemNo(step.page), 22);
        EXPECT_EQ(user()->getFoodStatus(step.page), 30 * 60);
        EXPECT_EQ(user()->getFreeCoinNum(), step.freeAfter);
        EXPECT_EQ(user()->getChargeCoinNum(), step.chargeAfter);
        // Three hamsters are owned throughout, so page 1 leaves 10 - 3 = 7 places and page 2
        // leaves 15 - 3 = 12.
        EXPECT_EQ(HamGacha::getFreePlaces(), HamGacha::getCapacity(step.page) - 3);
    }
    EXPECT_EQ(CageExtension::getNextExtendItem(), nullptr);
    EXPECT_EQ(CageExtension::extend(), -1);
    EXPECT_EQ(user()->getExtentionPages(), 2);
    EXPECT_EQ(user()->getChargeCoinNum(), 10);
}

TEST_F(CageExtensionTest, TooFewSeedsChangeNothing) {
    // One free seed below the price of 3000; the 1000 charge seeds must not make up the
    // difference.
    setSeeds(2999, 1000);
    EXPECT_EQ(CageExtension::extend(), -1);
    rebuildUserData();
    EXPECT_EQ(user()->getExtentionPages(), 0);
    EXPECT_EQ(user()->getFoodItemNo(1), 0);
    EXPECT_EQ(user()->getObjectMappingData(4)->itemNo, 0);
    EXPECT_EQ(user()->getFreeCoinNum(), 2999);
}

}  // namespace
