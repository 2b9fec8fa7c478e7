/*
 * Checks the hamster lottery at two levels. The draw itself runs on the loaded data tables with a
 * made-up set of owned hamsters, so weights, exclusions and the empty result are tested without
 * touching the player. The purchase runs on the player data and must either add one hamster and
 * take one price, or return -1 and change nothing. Both rely on seeding engine::Random first,
 * which makes the results repeatable.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/base/Random.h"
#include "engine/platform/SettingsStore.h"
#include "game/data/DataTable.h"
#include "game/rules/HamGacha.h"
#include "game/user/UserData.h"
#include "support/LotteryFixture.h"

namespace {

class HamGachaTest : public LotteryFixture {
protected:
    static int rankOf(int id) { return (id - 1) / 3 + 1; }

    // Ownership goes in as a predicate, so a test can try any collection of hamsters without
    // storing it in the user data.
    static int draw(const std::set<int>& owned) {
        const DataTable* data = DataTable::getInstance();
        return HamGacha::getGacha(data->getHamsterDataMap(), data->getHamGachaRatioDataMap(),
                                  [&owned](int id) { return owned.count(id) > 0; });
    }
};

// With rank 1 owned, each remaining rank comes out by its weight over the remaining weights,
// and every kind of a rank equally often.
TEST_F(HamGachaTest, SeededDrawsFollowTheWeightsOfTheRanksLeft) {
    engine::Random::seed(20170109);
    const std::set<int> owned = {1, 2, 3};
    constexpr int kDraws = 20000;
    // Sixteen slots let ids 1 to 15 index directly, with slot 0 left empty. The range assertions
    // in the loop must come before the increment, because a result of -1 would index outside the
    // array.
    std::array<int, 16> byKind{};
    for (int i = 0; i < kDraws; ++i) {
        const int id = draw(owned);
        ASSERT_GE(id, 1);
        ASSERT_LE(id, 15);
        ASSERT_EQ(owned.count(id), 0u) << "drew owned hamster " << id;
        ++byKind[id];
    }
    const std::array<double, 6> weight = {0, 45, 28, 15, 8, 4};
    // Rank 1 and its weight of 45 drop out because all its hamsters are owned, leaving 55. Rank 2
    // is then expected in 28 / 55 = 0.509 of the draws, and each of its three kinds in about
    // 0.170.
    const double remaining = 28 + 15 + 8 + 4;
    for (int rank = 2; rank <= 5; ++rank) {
        int count = 0;
        // Three consecutive ids form a rank: rank 2 covers 4 to 6 and rank 5 covers 13 to 15.
        for (int id = rank * 3 - 2; id <= rank * 3; ++id) {
            count += byKind[id];
            EXPECT_NEAR(static_cast<double>(byKind[id]) / kDraws, weight[rank] / remaining / 3,
                        0.015)
                << "hamster " << id;
        }
        EXPECT_NEAR(static_cast<double>(count) / kDraws, weight[rank] / remaining, 0.015)
            << "rank " << rank;
    }
}

TEST_F(HamGachaTest, TheSameSeedDrawsTheSameHamsters) {
    std::array<int, 2> first{};
    for (int run = 0; run < 2; ++run) {
        engine::Random::seed(7);
        // Packs two draws into one number; ids stay below 100, so 4 on the left and 12 on the
        // right give 412 and cannot be confused with another pair.
        first[run] = draw({5, 10, 14}) * 100 + draw({5, 10, 14});
    }
    EXPECT_EQ(first[0], first[1]);
}

struct OwnedCase {
    const char* what;
    std::set<int> owned;
    std::set<int> possible;  // empty: nothing can be drawn
};

class HamGachaOwnedTest : public HamGachaTest, public ::testing::WithParamInterface<OwnedCase> {};

TEST_P(HamGachaOwnedTest, DrawsOnlyKindsNotOwned) {
    const OwnedCase& c = GetParam();
    engine::Random::seed(99);
    for (int i = 0; i < 300; ++i) {
        const int id = draw(c.owned);
        if (c.possible.empty()) {
            ASSERT_EQ(id, -1) << c.what;
        } else {
            ASSERT_EQ(c.possible.count(id), 1u) << c.what << ": drew " << id;
        }
    }
}

// In the first case the only hamster still missing is 14, so its rank must be drawn although 13
// and 15 of that rank are owned.
INSTANTIATE_TEST_SUITE_P(
    Cases, HamGachaOwnedTest,
    ::testing::Values(
        OwnedCase{"fourteen owned: always the fifteenth",
                  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15},
                  {14}},
        OwnedCase{
            "the rarest rank alone left", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {13, 14, 15}},
        OwnedCase{"all fifteen owned", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {}}),
    [](const ::testing::TestParamInfo<OwnedCase>& info) {
        // The descriptions contain spaces, which gtest does not accept in test names, so the index
        // is used instead.
        return "Case" + std::to_string(info.index);
    });

TEST_F(HamGachaTest, RanksLeftWithoutWeightDrawNothing) {
    // Only rank 5 is left and the data gives it no weight: nothing, rather than a division by 0.
    writeDataFile("ham_gacha_ratio_data.txt", "1\t1\t45\n2\t2\t28\n3\t3\t15\n4\t4\t8\n5\t5\t0\n");
    reloadMasterData();
    EXPECT_EQ(draw({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), -1);
}

TEST_F(HamGachaTest, CapacityIsFivePerPage) {
    EXPECT_EQ(HamGacha::getCapacity(0), 5);
    EXPECT_EQ(HamGacha::getCapacity(1), 10);
    EXPECT_EQ(HamGacha::getCapacity(2), 15);
}

TEST_F(HamGachaTest, ABoughtDrawAddsANewHamsterAndPaysTheRowOfTheOwnedCount) {
    engine::Random::seed(3);
    setSeeds(1000, 7);
    const std::vector<int> before = user()->getHaveHamIds();
    ASSERT_EQ(before.size(), 3u);
    const int id = HamGacha::buyGacha();
    ASSERT_GE(id, 1);
    EXPECT_EQ(std::count(before.begin(), before.end(), id), 0);
    EXPECT_EQ(user()->getHaveHamNum(), 4);
    // The price belongs to the three hamsters owned before the draw, not to the four owned after
    // it.
    EXPECT_EQ(user()->getFreeCoinNum(), 1000 - drawPrice(3));
    EXPECT_EQ(user()->getChargeCoinNum(), 7);
    // What the store holds, read afresh.
    rebuildUserData();
    EXPECT_TRUE(user()->isHaveHamId(id));
    EXPECT_EQ(user()->getFreeCoinNum(), 1000 - drawPrice(3));
}

struct RefusedCase {
    const char* what;
    // Compared as a whole vector with getHaveHamIds(), so the ids must be listed in the order that
    // method returns them.
    std::vector<int> owned;
    int pages;
    int freeSeeds;
    int chargeSeeds;
};

class HamGachaRefusedTest : public HamGachaTest,
                            public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(HamGachaRefusedTest, ChangesNothing) {
    const RefusedCase& c = GetParam();
    setOwnedHamsters(c.owned);
    // Sets the pages directly, without buying extensions, so that each case controls its capacity:
    // 0 pages hold 5 hamsters and 2 pages hold 15.
    user()->setExtentionPages(c.pages);
    setSeeds(c.freeSeeds, c.chargeSeeds);
    EXPECT_EQ(HamGacha::buyGacha(), -1) << c.what;
    EXPECT_EQ(user()->getHaveHamIds(), c.owned) << c.what;
    EXPECT_EQ(user()->getFreeCoinNum(), c.freeSeeds) << c.what;
    EXPECT_EQ(user()->getChargeCoinNum(), c.chargeSeeds) << c.what;
}

// Each case has its own obstacle. Five hamsters fill the 5 places of an unextended cage; 399 is
// one below the 400 free seeds asked with three owned; with twelve owned there is room for three
// more, but 2 charge seeds do not pay a row priced in gold.
INSTANTIATE_TEST_SUITE_P(
    Cases, HamGachaRefusedTest,
    ::testing::Values(
        RefusedCase{"all fifteen owned",
                    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                    2,
                    99999,
                    99999},
        RefusedCase{"five owned and no extension", {1, 2, 3, 4, 5}, 0, 99999, 99999},
        RefusedCase{"one seed short", {5, 10, 14}, 0, 399, 99999},
        RefusedCase{
            "gold row with free seeds only", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2, 99999, 2}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) {
        return "Case" + std::to_string(info.index);
    });

}  // namespace
